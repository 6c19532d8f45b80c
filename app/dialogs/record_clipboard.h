// A game's record on the clipboard as a link to the page, or as a short text of its result with
// the link: the high-score window's Copy link and Copy result, and the daily notice's.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QMessageBox;
class QWidget;

namespace tumbix {

// Makes the text Copy result puts on the clipboard out of the record and its link.
using ResultOfRecord = std::function<QString(std::string_view record, const QString& link)>;

// Puts the record file at `path` on the clipboard as a link to the page at `site`: the link
// alone, or the text `result` makes (when given). A record too long for a link is put there as
// its file instead; a box over `parent` says why, as it does for a record that cannot be read.
void CopyRecordLink(QWidget* parent, const QString& path, const QString& site,
                    const ResultOfRecord& result = {});

// Copy result's text for a daily game of `day` ("YYYY-MM-DD"), in the UI's language, as the
// page words it.
QString DailyResultText(const std::string& day, int64_t score, int64_t longestChain,
                        const QString& link);

// The game-over notice of a daily game recorded at `path` offers Copy link and Copy result
// beside its OK. Either closes the notice as OK does and copies once the game's end has been
// handled, when the record is whole.
void OfferRecordCopies(QMessageBox* notice, const QString& path, const QString& site);

}  // namespace tumbix
