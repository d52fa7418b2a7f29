#include <QApplication>

#include "FootingDesign.h"
#include "ReportFile.h"
#include "frmIO.h"

int main(int argc, char* argv[]) {
  zavok::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  zavok::FootingDesign record;
  zavok::frmIO window(record);
  window.show();
  return QApplication::exec();
}
