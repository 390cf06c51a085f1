// The build's asset baker. Two steps, each run by the build:
//
//   velmorra-bake picture <svg> <fragment.json> <png, relative to the asset root> <scale>
//       checks a picture's root size and registration point and writes them as a manifest fragment;
//   velmorra-bake picture <svg> <fragment.json> <png> <scale> <half png>
//       as above, for a picture that also has a copy at half its size;
//   velmorra-bake halve <png> <half png>
//       writes that copy;
//   velmorra-bake manifest <manifest.json> <inputs.txt>
//       joins the fragments with the clip, sound and font files listed in the inputs file.
//
// Every failure prints one line that names the file (and the symbol, where there is one) and exits 1.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "BakeError.h"
#include "HalfPicture.h"
#include "Manifest.h"
#include "SvgPicture.h"

namespace {

int usage() {
    std::cerr << "usage: velmorra-bake picture SVG FRAGMENT PNG SCALE [HALF] | halve PNG HALF | manifest OUT "
                 "INPUTS\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if ((args.size() == 5 || args.size() == 6) && args[0] == "picture") {
            bake::SvgPicture picture = bake::readSvgPicture(args[1], args[3], std::stod(args[4]));
            picture.half = args.size() == 6 ? args[5] : "";
            bake::writeFragment(picture, args[2]);
            return 0;
        }
        if (args.size() == 3 && args[0] == "halve") {
            bake::writeHalfPicture(args[1], args[2]);
            return 0;
        }
        if (args.size() == 3 && args[0] == "manifest") {
            bake::writeManifest(bake::readInputs(args[2]), args[1]);
            return 0;
        }
    } catch (const bake::BakeError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "velmorra-bake: " << error.what() << '\n';
        return 1;
    }
    return usage();
}
