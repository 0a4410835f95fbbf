// pgrtool barcode: one symbol to a PNG or SVG file, for checking a
// symbology without a report.
#include "tools/pgrtool/Verb.h"

#include "objects/barcode/SymbolPicture.h"
#include "objects/barcode/TpgxBarcode.h"
#include "platform/Error.h"
#include "platform/SaveFile.h"

#include <QtCore/QIODevice>
#include <QtCore/QMetaEnum>
#include <QtGui/QImage>

namespace pgx::tool {

namespace {

constexpr int kQuietModules = 10;

bool isSvgName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

int runBarcode(VerbContext &ctx)
{
    QStringList positional;
    QString output;
    int zoom = 3;
    int rotation = 0;
    bool checksum = false;
    for (int i = 0; i < ctx.args.size(); ++i) {
        const QString &a = ctx.args[i];
        bool ok = true;
        if (a == QLatin1String("-o") && i + 1 < ctx.args.size())
            output = ctx.args[++i];
        else if (a == QLatin1String("--zoom") && i + 1 < ctx.args.size())
            zoom = ctx.args[++i].toInt(&ok);
        else if (a == QLatin1String("--rotation") && i + 1 < ctx.args.size())
            rotation = ctx.args[++i].toInt(&ok);
        else if (a == QLatin1String("--checksum"))
            checksum = true;
        else
            positional << a;
        // Symbols are drawn at quarter turns only: another angle would be
        // drawn as 90 degrees without a word.
        if (!ok || zoom < 1 || zoom > 50 || rotation % 90 != 0 || rotation < 0 || rotation > 270) {
            ctx.err << "barcode: bad value for " << a << "\n";
            return ExitUsage;
        }
    }
    if (positional.size() != 2 || output.isEmpty()) {
        ctx.err << "usage: pgrtool barcode TYPE TEXT -o OUT.png|OUT.svg [--zoom N] "
                   "[--rotation N] [--checksum]\n";
        return ExitUsage;
    }
    const QMetaEnum types = QMetaEnum::fromType<TpgxBarcodeTypes::TpgxBarcodeType>();
    bool known = false;
    const auto type
        = TpgxBarcodeType(types.keyToValue(positional[0].toLatin1().constData(), &known));
    if (!known) {
        ctx.err << "barcode: unknown type " << positional[0] << "\n";
        return ExitUsage;
    }
    TpgxBarcode barcode;
    barcode.setTyp(type);
    barcode.setText(positional[1]);
    barcode.setChecksum(checksum);
    barcode.setAngle(rotation);
    try {
        barcode.encode();
    } catch (const pgx::Error &e) {
        ctx.err << e.message() << "\n";
        return ExitInputFault;
    }
    const barcode::SymbolPicture picture = barcode::symbolPicture(barcode, zoom, kQuietModules);
    const QString title = positional[0] + u' ' + barcode.shownText();
    const QString failure = saveFile(output, [&](QIODevice &device) {
        if (isSvgName(output))
            return barcode::writeSvg(picture, &device, title) ? QString()
                                                              : QStringLiteral("SVG failed.");
        return barcode::toImage(picture).save(&device, "PNG") ? QString()
                                                              : QStringLiteral("PNG failed.");
    });
    if (!failure.isEmpty()) {
        ctx.err << failure << "\n";
        return ExitInputFault;
    }
    return ExitOk;
}

}   // namespace

extern const Verb kBarcodeVerb
    = {"barcode", "draw one barcode symbol to a PNG or SVG file",
       "pgrtool barcode TYPE TEXT -o OUT.png|OUT.svg [--zoom N] [--rotation N] [--checksum]\n"
       "  TYPE is a barcode type name such as bcCodeEAN13 or bcCodeQR; the symbol is\n"
       "  drawn with a quiet zone, N device pixels a module (default 3, at most 50),\n"
       "  turned by 0, 90, 180 or 270 degrees. A name ending in .svg gets SVG with\n"
       "  the bars as vector rectangles, any other a PNG image. A text the\n"
       "  symbology cannot encode exits 1 with its message.\n",
       runBarcode};

}   // namespace pgx::tool
