#include "VlrDisplayUnitText.h"

#include <Wendle_DisplayUnit.h>

namespace VlrDisplayUnitText {

namespace {

/*! The display form of the text between the brackets. */
QString bracketContent(const QString & inner) {
	const QString t = inner.trimmed();
	if (t.startsWith("log(") && t.endsWith(")"))
		return "log(" + Wendle::displayUnit(t.mid(4, t.size() - 5)) + ")";
	if (t.startsWith("log") && t.size() > 3 && t[3] != '(') {
		const QString unit = Wendle::displayUnit(t.mid(3));
		// only a unit name after "log": "logPa" but not "logarithm"
		if (unit != t.mid(3) || t.mid(3) == "Pa" || t.mid(3) == "s")
			return "log(" + unit + ")";
		return t;
	}
	return Wendle::displayUnit(t);
}

} // namespace


QString withDisplayUnits(const QString & text) {
	QString out;
	int pos = 0;
	while (pos < text.size()) {
		const int open = text.indexOf('[', pos);
		if (open < 0)
			break;
		const int close = text.indexOf(']', open + 1);
		if (close < 0)
			break;
		out += text.mid(pos, open + 1 - pos);
		out += bracketContent(text.mid(open + 1, close - open - 1));
		out += ']';
		pos = close + 1;
	}
	return out + text.mid(pos);
}

} // namespace VlrDisplayUnitText
