// The window tests need the application object before any widget exists.
// They run on Qt's offscreen platform unless QT_QPA_PLATFORM names another
// (the build lists the tests without a display, too).

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
