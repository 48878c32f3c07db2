/*	Qt 5.15 forms of the operations that differ in Qt 6. */
#include "Wendle_QtCompat.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTextCodec>

namespace Wendle {

// A Qt 5 text stream starts with the locale's codec, so call this before the first read or write.
void setUtf8(QTextStream & stream) {
	stream.setCodec("UTF-8");
}


// The name is checked first because QColor's string constructor prints a warning for an unknown
// one. Empty and unknown texts both give an invalid colour, which callers can test with isValid().
QColor colorFromString(const QString & text) {
	if (text.isEmpty() || !QColor::isValidColor(text))
		return QColor();
	return QColor(text);
}


// Translates the pattern character by character into an expression that must match the whole text:
// "a*[!0-9].txt" becomes "a.*[^0-9]\.txt" before anchoring.
QRegularExpression wildcardToRegularExpression(const QString & pattern, bool caseSensitive) {
	QString rx;
	rx.reserve(pattern.size()*2 + 8);
	const int n = pattern.size();
	for (int i = 0; i < n; ++i) {
		const QChar c = pattern[i];
		if (c == QLatin1Char('*'))
			rx += QLatin1String(".*");
		else if (c == QLatin1Char('?'))
			rx += QLatin1Char('.');
		else if (c == QLatin1Char('[')) {
			// a set runs to the next ']' (a ']' right after the opening is part of the set);
			// without a closing bracket the '[' stands for itself
			int j = i + 1;
			// The '!' is passed before the test for a leading ']', so in "[!]a]" the first ']'
			// belongs to the set and the search stops at index 4.
			if (j < n && pattern[j] == QLatin1Char('!'))
				++j;
			if (j < n && pattern[j] == QLatin1Char(']'))
				++j;
			while (j < n && pattern[j] != QLatin1Char(']'))
				++j;
			if (j >= n) {
				// Only the '[' is consumed here; what follows is still translated, so "[a*" gives
				// "\[a.*".
				rx += QLatin1String("\\[");
				continue;
			}
			QString set = pattern.mid(i + 1, j - i - 1);
			QString out = QLatin1String("[");
			int k = 0;
			if (set.startsWith(QLatin1Char('!'))) {
				out += QLatin1Char('^');
				k = 1;
			}
			for (; k < set.size(); ++k) {
				const QChar s = set[k];
				// '-' stays unescaped so that ranges such as "0-9" keep working.
				if (s == QLatin1Char('\\') || s == QLatin1Char('^') || s == QLatin1Char('[') || s == QLatin1Char(']'))
					out += QLatin1Char('\\');
				out += s;
			}
			out += QLatin1Char(']');
			rx += out;
			// Continues behind the closing bracket, as the loop's own increment steps over it.
			i = j;
		}
		else
			rx += QRegularExpression::escape(QString(c));
	}
	// Lets '*' and '?' match line breaks too.
	QRegularExpression::PatternOptions opts = QRegularExpression::DotMatchesEverythingOption;
	if (!caseSensitive)
		opts |= QRegularExpression::CaseInsensitiveOption;
	return QRegularExpression(QRegularExpression::anchoredPattern(rx), opts);
}


void setLightColorScheme(QApplication & app) {
	// Fusion draws every control from the palette, so the light palette holds on every
	// platform theme (a dark desktop theme included)
	if (QStyle * fusion = QStyleFactory::create(QStringLiteral("Fusion")))
		app.setStyle(fusion);
	QPalette pal;
	pal.setColor(QPalette::Window, QColor(239, 239, 239));
	pal.setColor(QPalette::WindowText, Qt::black);
	pal.setColor(QPalette::Base, Qt::white);
	pal.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
	pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
	pal.setColor(QPalette::ToolTipText, Qt::black);
	pal.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
	pal.setColor(QPalette::Text, Qt::black);
	pal.setColor(QPalette::Button, QColor(239, 239, 239));
	pal.setColor(QPalette::ButtonText, Qt::black);
	pal.setColor(QPalette::BrightText, Qt::white);
	pal.setColor(QPalette::Light, Qt::white);
	pal.setColor(QPalette::Midlight, QColor(227, 227, 227));
	pal.setColor(QPalette::Mid, QColor(160, 160, 160));
	pal.setColor(QPalette::Dark, QColor(160, 160, 160));
	pal.setColor(QPalette::Shadow, QColor(105, 105, 105));
	pal.setColor(QPalette::Highlight, QColor(48, 140, 198));
	pal.setColor(QPalette::HighlightedText, Qt::white);
	pal.setColor(QPalette::Link, QColor(0, 0, 255));
	pal.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
	// Colours set without a group apply to all groups, so these must come after them or they would
	// be overwritten.
	pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
	pal.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
	pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
	pal.setColor(QPalette::Disabled, QPalette::Base, QColor(239, 239, 239));
	app.setPalette(pal);
}


// Changes the codec for the whole process: QString's local 8-bit conversions, QFile::encodeName()
// and the decoder ProcessRun::readOutput() creates all follow it.
void setUtf8LocaleCodec() {
	if (QTextCodec * utf8 = QTextCodec::codecForName("UTF-8"))
		QTextCodec::setCodecForLocale(utf8);
}

} // namespace Wendle
