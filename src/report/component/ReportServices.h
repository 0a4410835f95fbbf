#pragma once

#include "platform/FileAccessPolicy.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

class TpgxStyles;

namespace pgx {

// What the objects of a report use of the report they lie in: the error
// list their faults go to, the template file and the files they may read,
// the evaluation of expressions, and the styles. TpgxReport provides it and
// objects reach it through TpgxComponent::reportServices(), so that data
// sources, views and styles, which the report owns, need not know the
// report class.
class ReportServices
{
public:
    virtual ~ReportServices() = default;

    // Adds a message to the report's Errors.
    virtual void addError(const QString &message) = 0;
    // The template last loaded (empty for none): relative data file names
    // are taken from its folder.
    virtual QString fileName() const = 0;
    // Where the files a template names may be read.
    virtual FileAccessPolicy effectiveFileAccess() const = 0;
    // The value of a report expression; a failure raises pgx::Error, its
    // message already in Errors.
    virtual QVariant calc(const QString &expression) = 0;
    // Makes `value` the script-visible "Value".
    virtual void publishCurrentValue(const QVariant &value) = 0;
    virtual TpgxStyles *styles() const = 0;
};

}   // namespace pgx
