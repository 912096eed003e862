#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <string_view>

namespace krandel {

// Loads a card bitmap by its file name from the process's working folder as it is at this very
// moment; every call reads the file anew. A file that cannot be loaded is reported and the
// program ends, so a card never shows blank.
QImage LoadCardPicture(std::string_view name);

// Reads a card bitmap by its path with the same strict decoder, reporting nothing: a picture
// that cannot be read comes back null, with the reason in whyNot.
QImage ReadCardPicture(const QString& fileName, QString& whyNot);

// Tells the player which card picture could not be loaded and where it was looked for. The
// program's own report shows a message box and ends the program with a failure status; should a
// replacement return, LoadCardPicture gives a null picture.
using CardPictureFailure = std::function<void(const QString& message)>;

// Puts a new report in place and hands back the one it replaces.
CardPictureFailure ReplaceCardPictureFailure(CardPictureFailure report);

} // namespace krandel
