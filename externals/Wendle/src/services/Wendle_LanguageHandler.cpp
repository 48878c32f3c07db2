/*	The program's language and its translations. */
#include "Wendle_LanguageHandler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "Wendle_Directories.h"

namespace Wendle {

/*! Keeps the organisation and program of setup() for the static accessors. */
static QString g_organization;
// Empty until setup() has run, so setup() must precede langId() and setLangId(), which would
// otherwise open the settings under empty names.
static QString g_program;

static const char * const KEY_LANGID = "LangID";

LanguageHandler & LanguageHandler::instance() {
	// Built on the first call and destroyed at process exit, possibly after the application
	// object; the destructor allows for that.
	static LanguageHandler handler;
	return handler;
}


LanguageHandler::LanguageHandler() = default;


LanguageHandler::~LanguageHandler() {
	// translators belong to the application object, which may be gone at exit
	if (QCoreApplication::instance() == nullptr) {
		// Deleting null does nothing, so without an application both translators are simply left
		// to the end of the process.
		m_translator = nullptr;
		m_qtTranslator = nullptr;
	}
	delete m_translator;
	delete m_qtTranslator;
}


void LanguageHandler::setup(const QString & organization, const QString & program, const QString & languageFilePrefix) {
	m_organization = organization;
	m_program = program;
	m_languageFilePrefix = languageFilePrefix;
	g_organization = organization;
	g_program = program;
}


QString LanguageHandler::langId() {
	QSettings settings(g_organization, g_program);
	QString id = settings.value(KEY_LANGID).toString();
	if (!id.isEmpty())
		return id;
	// This fallback is not stored, so the program keeps following the system language until
	// setLangId() is called.
	id = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
	if (id.isEmpty() || id == QLatin1String("C"))
		id = QStringLiteral("en");
	return id;
}


void LanguageHandler::setLangId(const QString & langId) {
	QSettings settings(g_organization, g_program);
	settings.setValue(KEY_LANGID, langId);
}


void LanguageHandler::installTranslator(const QString & langId) {
	const char * const FUNC_ID = "[LanguageHandler::installTranslator]";
	// Runs for English too, so that switching back to it leaves no old translation active. Each
	// translator is taken out of the application before it is deleted.
	if (m_translator != nullptr) {
		QCoreApplication::removeTranslator(m_translator);
		delete m_translator;
		m_translator = nullptr;
	}
	if (m_qtTranslator != nullptr) {
		QCoreApplication::removeTranslator(m_qtTranslator);
		delete m_qtTranslator;
		m_qtTranslator = nullptr;
	}
	// Records the requested language, even if its files turn out to be missing below.
	m_installedLangId = langId;
	// Affects QLocale objects made from now on; a Locale built earlier keeps its old number
	// format.
	QLocale::setDefault(QLocale(langId));
	if (langId == QLatin1String("en"))
		return;

	m_qtTranslator = new QTranslator;
	if (m_qtTranslator->load(QStringLiteral("qt_") + langId, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
		QCoreApplication::installTranslator(m_qtTranslator);

	QString file = Directories::translationsFilePath(langId);
	if (!m_languageFilePrefix.isEmpty())
		file = Directories::resourcesRootDir() + QStringLiteral("/translations/") + m_languageFilePrefix
				+ QLatin1Char('_') + langId + QStringLiteral(".qm");
	m_translator = new QTranslator;
	// Qt searches the translator installed last first, so the program's texts take precedence over
	// Qt's. One that fails to load stays owned and is freed by the next call.
	if (QFileInfo::exists(file) && m_translator->load(file))
		QCoreApplication::installTranslator(m_translator);
	else
		KOR::message(KOR::FormatText("Translation file '%1' not found or unreadable.").arg(file.toStdString()),
					 KOR::MSG_WARNING, FUNC_ID, 1);
}

} // namespace Wendle
