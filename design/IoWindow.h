// What the design run and the report writers need of the main window: the
// text of a box by its name, setting an output box, and a modal message.
// The Qt window implements it; the tests implement it with a recording fake.
#pragma once

#include <string>
#include <string_view>

namespace zavok {

// Plain: no icon (Help, About, the soil-pressure failure). Error: every other
// failed check, the B-direction spacing warnings, input and file errors.
// Information: a report file was written.
enum class MessageKind { Plain, Error, Information };

class IoWindow {
 public:
  virtual ~IoWindow() = default;

  // Texts are UTF-8. Box names are the window's, as WindowBoxes.h lists them.
  virtual std::string BoxText(std::string_view box) const = 0;
  virtual void SetBoxText(std::string_view box, std::string_view text) = 0;

  // Modal: returns when the user has closed the message. Titled ZAVOK.
  virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;

  // The decimal separator of the user's locale, for reading and writing numbers.
  virtual char DecimalSeparator() const = 0;
};

}  // namespace zavok
