#include <QApplication>
#include <gtest/gtest.h>

// Pictures and message boxes need an application object. ctest lists the tests without a display,
// so the application is only made when the tests run.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
