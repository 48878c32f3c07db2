/*	The program's language and its translations. */
#ifndef Wendle_LanguageHandlerH
#define Wendle_LanguageHandlerH

#include <QString>

class QTranslator;

namespace Wendle {

/*! Holds the installed translators (one per process).

		Wendle::LanguageHandler::instance().setup("KOR", "Vallorn 6.1", "Vallorn6");
		Wendle::LanguageHandler::instance().installTranslator(Wendle::LanguageHandler::langId());
*/
class LanguageHandler {
public:
	/*! The one handler of the process. */
	static LanguageHandler & instance();

	/*! Where the language is stored (QSettings of organisation and application, key "LangID")
		and the prefix of the program's translation files.
	*/
	void setup(const QString & organization, const QString & program, const QString & languageFilePrefix);

	/*! The stored language id; without one the system's language ("de" from "de_DE"), and
		"en" when the system names none.
	*/
	static QString langId();
	/*! Stores the language id for the next start. */
	static void setLangId(const QString & langId);

	/*! Replaces the installed translators by those of the language: Qt's own and the
		program's (Directories::translationsFilePath). English needs none. Also sets the
		default QLocale to the language. Missing files are reported as warnings.
	*/
	void installTranslator(const QString & langId);

	/*! The language of the installed translators, empty before installTranslator(). */
	const QString & installedLangId() const { return m_installedLangId; }

	LanguageHandler(const LanguageHandler &) = delete;
	LanguageHandler & operator=(const LanguageHandler &) = delete;

private:
	LanguageHandler();
	~LanguageHandler();

	QString			m_organization;
	QString			m_program;
	QString			m_languageFilePrefix;
	QString			m_installedLangId;
	QTranslator *	m_translator = nullptr;		///< program's translations, owned
	QTranslator *	m_qtTranslator = nullptr;	///< Qt's translations, owned
};

} // namespace Wendle

#endif // Wendle_LanguageHandlerH
