#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace pgx::format {

// The comma form of a list, as string lists and the settings store write
// it: items separated by commas; an item that is empty or holds blanks,
// control characters, commas or double quotes is written in double quotes
// with each quote doubled.
QString toCommaText(const QStringList &items);

// Reads the comma form, and more loosely what people type: items separated
// by commas or blanks; a double-quoted item may hold both, with "" for a
// quote; a quote that never closes ends at the text's end; a trailing
// comma stands for one more, empty, item.
QStringList fromCommaText(const QString &text);

}   // namespace pgx::format
