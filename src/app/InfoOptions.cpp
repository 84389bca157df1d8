// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InfoOptions.h"

#include "app/Application.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#ifndef TPQ482E_VERSION
// Used when the build does not define the version.
#define TPQ482E_VERSION "unknown"
#endif

namespace {
// Looks at the raw arguments with exact comparisons, so that an ordinary start needs no Qt object
// for this question.
bool AsksForInfo(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--help", "-h", "--help-all", "--version", "-v"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}
} // namespace

// On false no application object has been made and exitCode is untouched, so the caller can create
// its own. On true the local one is gone again at return.
bool AnswerInfoOptions(int argc, char** argv, int& exitCode) {
    if (!AsksForInfo(argc, argv))
        return false;
    // A core application is enough for the parser: no display is opened.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tpq482e");
    QCoreApplication::setApplicationVersion(TPQ482E_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString("%1: the PC programmer of the WQ510, WQ540, WQ610, WQ640, WQ610E and WQ640E "
                "data radios.")
            .arg(Application::kAppTitle));
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Declared so that the help lists them and parse() accepts them beside --help; their values
    // are not used here.
    parser.addOption(
        {"trace", "Log every byte on the radio line into FILE (for support).", "FILE"});
    parser.addOption(
        {"language", "The window's language: en, de or fr (default: the user's locale).", "LANG"});
    parser.addPositionalArgument("FILE.dat", "A configuration file to open at start-up.",
                                 "[FILE.dat]");
    // parse() reports an error and returns, where process() would end the program itself. An
    // unknown option thus leads to status 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "tpq482e: %s\n", qPrintable(parser.errorText()));
        exitCode = 2;
        return true;
    }
    // With both --version and --help given, the version is printed.
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), TPQ482E_VERSION);
    } else {
        std::printf("%s", qPrintable(parser.helpText()));
    }
    exitCode = 0;
    return true;
}
