/*	The editor of one multi-language text in a single line. */
#ifndef Wendle_LanguageStringEditWidget1H
#define Wendle_LanguageStringEditWidget1H

#include <QWidget>

#include <KOR_MultiLanguageString.h>

class QComboBox;
class QLineEdit;

namespace Wendle {

/*! A line edit for the text of one language and a combo box that picks the language shown:
	the current language, English and a third language, followed by every other language the
	text holds. string() holds every language, edited or not.
*/
class LanguageStringEditWidget1 : public QWidget {
	Q_OBJECT
public:
	explicit LanguageStringEditWidget1(QWidget * parent = nullptr);

	/*! Languages offered: the current language (shown first), English and the third language.
		\param showLanguageSelector false hides the combo box (only the current language is edited).
	*/
	void initLanguages(const std::string & currentLang, const std::string & thirdLang, bool showLanguageSelector);
	/*! Shows the text (the current language's; see initLanguages()). */
	void setString(const KOR::MultiLanguageString & str);
	/*! The edited text with every language. */
	const KOR::MultiLanguageString & string() const { return m_string; }
	void setReadOnly(bool readOnly);
	/*! The language whose text is shown. */
	std::string shownLanguage() const;

	/*! Caption that the owner assigns (used as the field's tool tip). */
	QString		m_caption;

signals:
	/*! The user changed the text of a language. */
	void editingFinished();

private slots:
	void onLanguageChanged(int index);
	void onTextEdited(const QString & text);

private:
	/*! Rebuilds the language list and shows the language. */
	void updateLanguageCombo(const std::string & show);

	QLineEdit *					m_lineEdit;
	QComboBox *					m_languageCombo;
	std::string					m_currentLang = "en";
	std::string					m_thirdLang;
	KOR::MultiLanguageString	m_string;
};

} // namespace Wendle

#endif // Wendle_LanguageStringEditWidget1H
