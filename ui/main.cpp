/*
 * Starts the program: one design record, one main window built on it, then the event loop until
 * the window closes.
 */
#include <QApplication>

#include "FootingDesign.h"
#include "ReportFile.h"
#include "MainWindow.h"

int main(int argc, char* argv[]) {
  zavok::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  // Declared before the window, so it is destroyed only after the window.
  zavok::FootingDesign record;
  zavok::MainWindow window(record);
  window.show();
  return QApplication::exec();
}
