/*
 * Reads typed values with the user's locale before the C locale, and writes numbers in the C
 * locale alone, so written text does not change with the user's settings.
 */
#include "VlrParameterFromString.h"

#include <locale>
#include <sstream>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

bool parameterFromString(const QString & text, const std::string & name, KOR::Parameter & para, double * typedValue) {
	// exactly one blank or tab between value and unit
	const QStringList parts = text.split(QRegularExpression(" |\\t"));
	if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
		return false;
	bool ok = false;
	// The user's locale wins where both could read the text: "1.500" is 1500 in a German locale
	// and 1.5 in the C locale.
	double v = QLocale().toDouble(parts[0], &ok);
	if (!ok)
		v = QLocale::c().toDouble(parts[0], &ok);
	if (!ok)
		return false;
	try {
		KOR::Unit u(parts[1].toStdString());
		KOR::Parameter p;
		if (!p.set(name, v, u))
			return false;
		para = p;
	}
	catch (KOR::Exception &) {
		return false;
	}
	if (typedValue != nullptr)
		*typedValue = v;
	return true;
}

std::string shortestRoundTripText(double v) {
	std::string text;
	// 17 significant digits bring back any finite IEEE double.
	for (int prec = 1; prec <= 17; ++prec) {
		std::ostringstream out;
		out.imbue(std::locale::classic());
		out.precision(prec);
		out << v;
		text = out.str();
		std::istringstream in(text);
		in.imbue(std::locale::classic());
		double back = 0;
		in >> back;
		if (back == v) {
			// plain notation for numbers of up to 17 integer digits ("20", not "2e+01")
			const std::string::size_type e = text.find('e');
			// 20 reads back at precision 1 as "2e+01"; its exponent 1 is not below the precision,
			// so precision 2 writes "20". 1e20 and negative exponents keep the e notation.
			if (e != std::string::npos) {
				const int exponent = std::stoi(text.substr(e + 1));
				if (exponent >= prec && exponent < 17) {
					std::ostringstream plain;
					plain.imbue(std::locale::classic());
					plain.precision(exponent + 1);
					plain << v;
					text = plain.str();
				}
			}
			break;
		}
	}
	return text;
}
