// The program's start, up to its window on the screen, for bench/startup.sh:
// the same steps as ui/main.cpp (application, design record, main window,
// show), then, at the window's first paint, it prints the time since the
// process started and its peak memory, and quits.
//
// The time is counted from the moment given as the first argument (wall
// clock, nanoseconds since the epoch, taken by the script just before it
// starts this program), so that it covers the loading of the program and
// its libraries as well as everything in main.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "FootingDesign.h"
#include "MainWindow.h"

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(long long startNs) : startNs_(startNs) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      const long long shownNs = NowNs();
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("start to window shown: %.1f ms\npeak memory: %.1f MB\n",
                  static_cast<double>(shownNs - startNs_) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024);
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  long long startNs_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const long long startNs = argc > 1 ? std::atoll(argv[1]) : NowNs();
  QApplication app(argc, argv);
  zavok::FootingDesign record;
  zavok::MainWindow window(record);
  FirstPaint firstPaint(startNs);
  window.installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}
