// orthex-install: installs ORTHEX from the directory it lies in.
#include "install/install_app.h"

int main(int argc, char** argv) {
    return RunInstallApp(argc, argv);
}
