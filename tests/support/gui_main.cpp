// Entry of every GUI test program. Test discovery at build time starts the program without the
// test environment, so the offscreen platform is the default here too.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/interface_font.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    UseInterfaceFont(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
