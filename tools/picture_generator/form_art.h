#pragma once

#include <QImage>
#include <optional>
#include <string>

class QFont;

namespace kelvane::art {

// The stages and kinds of form, each drawn in its own shape language.
enum class FormFamily { kBase, kSecond, kThird, kFourth, kSpecial, kCell };

struct FormPlace {
    FormFamily family;
    int indexInFamily;  // 0-based position of the form among the forms of its family
    int familySize;
};

// Which family form formIndex belongs to, or nothing outside 1..75.
std::optional<FormPlace> formPlace(int formIndex);

// What a form picture is drawn from.
struct FormArtInput {
    int formIndex;
    std::string name;  // ASCII
    int feedTable;     // 1..8
};

// The form's emblem on a black ground with its name lettered small in the lower left corner, in
// the size that assets/pictures.h gives. A null image when the form number is outside 1..75.
QImage drawFormPicture(const FormArtInput& form, const QFont& lettering);

}  // namespace kelvane::art
