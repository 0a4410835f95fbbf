#pragma once

// pgrtool --allow-read DIR and --allow-write DIR (each as often as needed):
// the folders beyond their own that templates and their scripts may read,
// and the folders they may write to besides the temporary folder.

#include "platform/FileAccessPolicy.h"

#include <QtCore/QStringList>

namespace pgx::tool {

// Takes every "--allow-read DIR" and "--allow-write DIR" out of the verb's
// arguments into `policy`. False (with a message) for an option without a
// folder or one naming no folder: a typo would otherwise refuse quietly.
bool takeAccessOptions(QStringList &args, FileAccessPolicy &policy, QString &error);

}   // namespace pgx::tool
