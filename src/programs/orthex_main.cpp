// Until the main window exists the program says so instead of pretending to work.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("ORTHEX 1.4");
        return 0;
    }
    std::fputs("ORTHEX 1.4: Das Hauptfenster ist noch nicht gebaut.\n", stderr);
    return 1;
}
