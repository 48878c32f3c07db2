/*
 * Turns tab-separated lines into two lists of numbers and back, with the same kind of locale
 * object in both directions. Parsing collects into local lists and swaps them into the caller's
 * only after the last check.
 */
#include "VlrValuePairsText.h"

#include <QCoreApplication>
#include <QStringList>

#include <Wendle_Locale.h>

namespace {

const char * const CONTEXT = "VlrMaterialChartTableWidget";

QString tooFewPairs() {
	return QCoreApplication::translate(CONTEXT, "Less than 2 value pairs. Text not valid.");
}

QString invalidPair(const QString & what) {
	return QCoreApplication::translate(CONTEXT, "'%1' is not a valid value pair.").arg(what);
}

} // namespace


bool parseValuePairs(const QString & text, std::vector<double> & x, std::vector<double> & y, QString & errmsg) {
	const QStringList lines = text.split("\n");
	if (lines.size() < 2) {
		errmsg = tooFewPairs();
		return false;
	}
	const Wendle::Locale locale;
	std::vector<double> xs, ys;
	for (const QString & rawLine : lines) {
		// Trimming also removes the '\r' of Windows line ends and the tab of a half-filled pair:
		// "1\t" becomes "1", a single field, and is rejected.
		const QString line = rawLine.trimmed();
		if (line.isEmpty())
			continue;
		const QStringList fields = line.split("\t");
		if (fields.size() != 2) {
			errmsg = invalidPair(fields.join(" "));
			return false;
		}
		double values[2];
		for (int i = 0; i < 2; ++i) {
			bool ok = false;
			values[i] = locale.toDouble(fields[i], &ok);
			if (!ok) {
				errmsg = invalidPair(fields[i]);
				return false;
			}
		}
		xs.push_back(values[0]);
		ys.push_back(values[1]);
	}
	// Counted again because blank lines pass the first test: "1\t2\n" splits into two lines but
	// holds one pair.
	if (xs.size() < 2) {
		errmsg = tooFewPairs();
		return false;
	}
	x.swap(xs);
	y.swap(ys);
	return true;
}


QString valuePairsText(const std::vector<double> & x, const std::vector<double> & y) {
	// no group separators: the parser rejects them ("1.800" would not read back in German)
	const Wendle::Locale locale;
	QString text;
	// With lists of unequal length the surplus values of the longer one are left out.
	const std::size_t n = std::min(x.size(), y.size());
	for (std::size_t i = 0; i < n; ++i)
		text += locale.toString(x[i], 'g', 6) + "\t" + locale.toString(y[i], 'g', 6) + "\n";
	return text;
}
