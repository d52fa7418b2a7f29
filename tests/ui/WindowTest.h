// A main window on the offscreen platform whose messages are recorded
// instead of shown in modal boxes, and the ways to reach its parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QColorSpace>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "FootingDesign.h"
#include "MessageBoxes.h"
#include "MainWindow.h"

namespace zavok::test {

class RecordedMessages : public MessageBoxes {
 public:
  explicit RecordedMessages(std::vector<Message>& messages) : messages_(messages) {}
  void Show(QWidget*, MessageKind kind, const QString& text) override {
    messages_.push_back({kind, text.toStdString()});
  }

 private:
  std::vector<Message>& messages_;
};

// The pixels alone, whatever the picture file's format and colour space.
inline QImage Pixels(const QImage& image) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  rgb.setColorSpace(QColorSpace());
  return rgb;
}

class WindowTest : public testing::Test {
 protected:
  WindowTest() { window.SetMessageBoxes(std::make_unique<RecordedMessages>(messages)); }

  void ShowWindow() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QLineEdit* Box(const char* name) const {
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  }

  QAction* Item(const char* name) const {
    auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
  }

  // Chooses a menu item as a click on it would.
  void Choose(const char* name) { Item(name)->trigger(); }

  std::vector<std::string> Outputs() const {
    std::vector<std::string> texts;
    for (const char* box : {"txtNb", "txtsb", "txtNl", "txtsl"}) {
      texts.push_back(Box(box)->text().toStdString());
    }
    return texts;
  }

  std::vector<Message> messages;
  FootingDesign record;
  MainWindow window{record};
};

}  // namespace zavok::test
