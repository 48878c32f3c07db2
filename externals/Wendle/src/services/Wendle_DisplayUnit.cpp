#include "Wendle_DisplayUnit.h"

#include <QLocale>
#include <QStringList>

namespace Wendle {

namespace {

const QChar MIDDLE_DOT(0x00B7);
const QChar EN_DASH(0x2013);

/*! Unit symbols that may stand side by side in a unit name, the longer ones first so that
	"mm" is not read as "m" "m" and "kg" not as "k" "g".
*/
const char * const SYMBOLS[] = {
	"kWh", "Deg", "mol", "min", "kg", "mg", "Pa", "kJ", "MJ", "kW", "mm", "cm", "km", "ms",
	"m", "g", "K", "C", "s", "h", "d", "a", "J", "W", "l", "L", "N", "%", "V", "A"
};

/*! The exponent that follows a symbol: "2" and "3" as superscripts, "05" as one half. */
QString exponentText(const QString & digits) {
	if (digits == "05")
		return QString(QChar(0x00BD));
	QString t;
	for (QChar c : digits) {
		switch (c.toLatin1()) {
			case '2': t += QChar(0x00B2); break;
			case '3': t += QChar(0x00B3); break;
			case '1': t += QChar(0x00B9); break;
			default: t += QChar(0x2070 + (c.toLatin1() - '0')); break;
		}
	}
	return t;
}

/*! Splits "m2s05" into "m²", "s½"; false when the text is not a product of known symbols. */
bool factors(const QString & text, QStringList & out) {
	int i = 0;
	while (i < text.size()) {
		bool found = false;
		for (const char * sym : SYMBOLS) {
			const QString s = QString::fromLatin1(sym);
			if (text.midRef(i, s.size()) == s) {
				QString f = s == "C" ? QString(QChar(0x00B0)) + "C" : s;
				i += s.size();
				int j = i;
				while (j < text.size() && text[j].isDigit())
					++j;
				if (j > i) {
					f += exponentText(text.mid(i, j - i));
					i = j;
				}
				out << f;
				found = true;
				break;
			}
		}
		if (!found)
			return false;
	}
	return !out.isEmpty();
}

} // namespace


QString displayUnit(const QString & unitName) {
	const QString u = unitName.trimmed();
	if (u.isEmpty())
		return u;
	if (u == "---" || u == "-" || u == "--")
		return QString(EN_DASH);
	if (u == "C")
		return QString(QChar(0x00B0)) + "C";
	if (u == "Deg")
		return QString(QChar(0x00B0));
	// a prefixed pascal standing alone; inside a product "hPa" is hours times pascals
	// ("m3/m2hPa" is an air permeance per hour and pascal)
	if (u == "hPa" || u == "kPa" || u == "MPa")
		return u;
	const int slash = u.indexOf('/');
	QStringList numerator, denominator;
	if (slash < 0)
		return factors(u, numerator) ? numerator.join(MIDDLE_DOT) : u;
	const QString top = u.left(slash), bottom = u.mid(slash + 1);
	if (bottom.contains('/'))
		return u;
	if (top == "1")
		numerator << "1";
	else if (!factors(top, numerator))
		return u;
	if (!factors(bottom, denominator))
		return u;
	QString below = denominator.join(MIDDLE_DOT);
	if (denominator.size() > 1)
		below = "(" + below + ")";
	return numerator.join(MIDDLE_DOT) + "/" + below;
}


QString valueWithUnit(double value, const QString & unitName, char format, int precision) {
	const QString number = QLocale().toString(value, format, precision == -1 && format == 'g' ? 6 : precision);
	const QString unit = displayUnit(unitName);
	if (unit.isEmpty() || unit == QString(EN_DASH))
		return number;
	// a degree sign stands right after the number of an angle
	if (unit == QString(QChar(0x00B0)))
		return number + unit;
	return number + " " + unit;
}

} // namespace Wendle
