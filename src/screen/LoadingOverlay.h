#pragma once

namespace velmorra {

/// Puts the loading clip (`LoadingWindow`, named "loading") on top of the stage; the flight takes it off
/// once it has been built.
void showLoadingOverlay();

}  // namespace velmorra
