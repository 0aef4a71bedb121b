// The installer's dialogs need an application object; core parts of the flow run without one.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/interface_font.h"

int main(int argc, char** argv) {
    // Listing the tests at build time runs this without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    UseInterfaceFont(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
