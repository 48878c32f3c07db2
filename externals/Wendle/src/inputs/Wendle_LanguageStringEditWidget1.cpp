/*	The editor of one multi-language text in a single line. */
#include "Wendle_LanguageStringEditWidget1.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace Wendle {

// Edits a multi-language text, held in m_string, one language at a time. Setting the languages or
// the text rebuilds the combo box through updateLanguageCombo(), which ends in onLanguageChanged()
// to load the line edit. Typing goes the other way: onTextEdited() writes each change into
// m_string under the selected language, so it is already stored when the user switches. The item
// data holds the bare language id, as the item text may carry a " (-)" mark.
LanguageStringEditWidget1::LanguageStringEditWidget1(QWidget * parent) :
	QWidget(parent),
	m_lineEdit(new QLineEdit(this)),
	m_languageCombo(new QComboBox(this))
{
	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(2);
	lay->addWidget(m_lineEdit, 1);
	lay->addWidget(m_languageCombo);
	m_languageCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	m_languageCombo->setToolTip(tr("Language of the text shown"));
	setFocusProxy(m_lineEdit);
	connect(m_languageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LanguageStringEditWidget1::onLanguageChanged);
	// textEdited comes only from the user's editing, so the setText() in onLanguageChanged() does
	// not write the shown text back into m_string.
	connect(m_lineEdit, &QLineEdit::textEdited, this, &LanguageStringEditWidget1::onTextEdited);
	connect(m_lineEdit, &QLineEdit::editingFinished, this, &LanguageStringEditWidget1::editingFinished);
	updateLanguageCombo(m_currentLang);
}


void LanguageStringEditWidget1::initLanguages(const std::string & currentLang, const std::string & thirdLang, bool showLanguageSelector) {
	m_currentLang = currentLang.empty() ? std::string("en") : currentLang;
	m_thirdLang = thirdLang;
	m_languageCombo->setVisible(showLanguageSelector);
	updateLanguageCombo(m_currentLang);
}


void LanguageStringEditWidget1::setString(const KOR::MultiLanguageString & str) {
	m_string = str;
	updateLanguageCombo(m_currentLang);
}


void LanguageStringEditWidget1::setReadOnly(bool readOnly) {
	m_lineEdit->setReadOnly(readOnly);
}


std::string LanguageStringEditWidget1::shownLanguage() const {
	const QString id = m_languageCombo->currentData().toString();
	return id.isEmpty() ? m_currentLang : id.toStdString();
}


void LanguageStringEditWidget1::updateLanguageCombo(const std::string & shown) {
	std::vector<std::string> langs;
	auto add = [&langs](const std::string & l) {
		// Empty ids and duplicates are dropped: with current language "en" and no third language
		// the list starts with a single "en".
		if (!l.empty() && std::find(langs.begin(), langs.end(), l) == langs.end())
			langs.push_back(l);
	};
	add(m_currentLang);
	add("en");
	add(m_thirdLang);
	for (const std::string & l : m_string.languageIds())
		add(l);
	{
		// clear() and the first addItem() change the current index; unblocked, they would run
		// onLanguageChanged() on a half-built list.
		QSignalBlocker block(m_languageCombo);
		m_languageCombo->clear();
		for (const std::string & l : langs) {
			const QString id = QString::fromStdString(l);
			m_languageCombo->addItem(m_string.hasString(l) ? id : id + QStringLiteral(" (-)"), id);
		}
		int idx = m_languageCombo->findData(QString::fromStdString(shown));
		m_languageCombo->setCurrentIndex(idx < 0 ? 0 : idx);
	}
	// With the signals blocked the line edit must be refreshed by hand, also when the index is the
	// same but the text is new.
	onLanguageChanged(m_languageCombo->currentIndex());
}


void LanguageStringEditWidget1::onLanguageChanged(int) {
	const std::string lang = shownLanguage();
	m_lineEdit->setText(QString::fromStdString(m_string.string(lang)));
	m_lineEdit->setToolTip(m_caption.isEmpty() ? QString::fromStdString(lang) : m_caption + QStringLiteral(" [")
						   + QString::fromStdString(lang) + QLatin1Char(']'));
}


void LanguageStringEditWidget1::onTextEdited(const QString & text) {
	const std::string lang = shownLanguage();
	m_string.setString(text.toStdString(), lang);
	// The mark is renewed in place; rebuilding the list here would set the line edit's text again
	// and move the cursor while the user types.
	const int idx = m_languageCombo->currentIndex();
	if (idx >= 0)
		m_languageCombo->setItemText(idx, m_string.hasString(lang) ? QString::fromStdString(lang)
																	: QString::fromStdString(lang) + QStringLiteral(" (-)"));
}

} // namespace Wendle
