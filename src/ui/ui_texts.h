#pragma once
// The message texts of the control kit's own boxes, with their language-file sections and keys.

#include "lang/texts.h"

namespace ui::texts {

// The search of a text box: English texts in a section of the program's own.
namespace FindInTextBox {
inline constexpr lang::Section kSection = lang::OwnSection("SearchMessages");
inline constexpr lang::Text kUnexpectedError{kSection, "UnexpectedError",
                                             "Unexpected error occured"};
inline constexpr lang::Text kErrorTitle{kSection, "ErrorTitle", "Error"};
inline constexpr lang::Text kNotFound{kSection, "NotFound",
                                      "The text you are looking for can not be found."};
inline constexpr lang::Text kNotFoundTitle{kSection, "NotFoundTitle", "No results"};
}  // namespace FindInTextBox

}  // namespace ui::texts
