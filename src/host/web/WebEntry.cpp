// Runs the game in a web page.

#include "host/web/WebHost.h"

int main() {
    host::runWebHost();
    return 0;
}
