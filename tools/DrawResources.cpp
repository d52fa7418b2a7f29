// Draws the program's pictures into the folder given as the one argument:
// icon.png, notation.png, example-lisp.png and example-calc.png. The build
// compiles it but never runs it; its output is committed under resources/.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QTextStream>
#include <cstdlib>
#include <exception>

#include "ExampleCalc.h"
#include "ExampleLisp.h"
#include "Icon.h"
#include "Notation.h"

namespace {

bool Save(const QImage& image, const QDir& folder, const QString& name) {
  QImageWriter writer(folder.filePath(name), "png");
  if (writer.write(image)) return true;
  QTextStream(stderr) << folder.filePath(name) << ": " << writer.errorString() << '\n';
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2 || !QDir(arguments[1]).exists()) {
    QTextStream(stderr) << "usage: zavok_draw_resources OUTPUT_FOLDER\n";
    return EXIT_FAILURE;
  }
  const QDir folder(arguments[1]);
  using namespace zavok::pictures;
  try {
    const QImage icon = DrawIcon();
    const QImage notation = DrawNotation();
    const bool saved = Save(icon, folder, "icon.png") && Save(notation, folder, "notation.png") &&
                       Save(DrawExampleLisp(), folder, "example-lisp.png") &&
                       Save(DrawExampleCalc(icon, notation), folder, "example-calc.png");
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    QTextStream(stderr) << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
