/*
 * Command-line entry of the art tool. It builds every card picture and the icon with ArtSet::Make
 * and writes them into the folder given as the single positional argument. It can also save
 * contact sheets of the deck at 1x, at 1x zoomed threefold, and at 2x.
 */
#include "ArtSet.h"
#include "CardGeometry.h"
#include "ContactSheetOf.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Paints the card pictures and the application icon and writes them under
// the given resources folder.
int main(int argc, char *argv[])
{
    // Nothing is shown, and the art uses no fonts: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the parser processes the command line.
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints the card pictures and the application icon."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("resources"), QStringLiteral("Folder to write the art into."));
    const QCommandLineOption contactOption(QStringLiteral("contact-sheets"),
                                           QStringLiteral("Also write contact sheets of the deck into <folder>."),
                                           QStringLiteral("folder"));
    parser.addOption(contactOption);
    parser.process(application);
    // showHelp prints the usage and ends the process with exit code 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const ArtSet art = ArtSet::Make();
    QString error;
    // On failure WriteTo leaves the reason in `error`, which goes to stderr with exit code 1.
    if (!art.WriteTo(parser.positionalArguments().constFirst(), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (parser.isSet(contactOption)) {
        const QDir folder(parser.value(contactOption));
        const int width = CardGeometry::Width;
        const int height = CardGeometry::Height;
        const QImage contact1x = ContactSheetOf(art.sheet1x, width, height);
        // The && chain stops at the first failure; mkpath of "." creates the folder itself and any
        // parents it lacks.
        const bool written = folder.mkpath(QStringLiteral("."))
            && contact1x.save(folder.filePath(QStringLiteral("contact-1x.png")), "png")
            && contact1x.scaled(contact1x.size() * 3)
                   .save(folder.filePath(QStringLiteral("contact-1x-zoom3.png")), "png")
            && ContactSheetOf(art.sheet2x, width * 2, height * 2)
                   .save(folder.filePath(QStringLiteral("contact-2x.png")), "png");
        if (!written) {
            std::fprintf(stderr, "cannot write the contact sheets into %s\n", qPrintable(folder.path()));
            return 1;
        }
    }
    return 0;
}
