#include "VlrAssignmentRangeText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <KOR_Exception.h>
#include <VALLORN_Disc.h>

namespace VlrAssignmentRangeText {

namespace {

const char * const FUNC_ID = "[VlrAssignmentsTableWidget::stringToRange]";

[[noreturn]] void invalid() {
	throw KOR::Exception("Invalid format.", FUNC_ID);
}

double toDouble(const QString & token) {
	bool ok = false;
	double v = QLocale().toDouble(token, &ok);
	if (!ok)
		v = QLocale::c().toDouble(token, &ok);
	if (!ok)
		invalid();
	return v;
}

unsigned int toIndex(const QString & token) {
	bool ok = false;
	const unsigned int v = token.toUInt(&ok);
	if (!ok)
		invalid();
	return v;
}

} // namespace


QString rangeText(const VALLORN::Assignment & a, bool threeD) {
	if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
		QLocale loc;
		QString t = "(" + loc.toString(a.m_x, 'f', 3) + ";" + loc.toString(a.m_y, 'f', 3);
		if (threeD)
			t += ";" + loc.toString(a.m_z, 'f', 3);
		return t + ")";
	}
	const VALLORN::Range & r = a.m_range;
	if (threeD)
		return QString("%1 %2 %3 %4 %5 %6").arg(r.m_left).arg(r.m_bottom).arg(r.m_back).arg(r.m_right).arg(r.m_top)
			.arg(r.m_front);
	return QString("%1 %2 %3 %4").arg(r.m_left).arg(r.m_bottom).arg(r.m_right).arg(r.m_top);
}


VALLORN::Assignment stringToRange(const QString & text, int location) {
	VALLORN::Assignment a;
	if (location == VALLORN::Assignment::AL_Coordinate) {
		const QStringList tokens = text.split(QRegularExpression("[(); \\t]"), Qt::SkipEmptyParts);
		if (tokens.size() != 2 && tokens.size() != 3)
			invalid();
		a.m_x = toDouble(tokens[0].trimmed());
		a.m_y = toDouble(tokens[1].trimmed());
		if (tokens.size() == 3)
			a.m_z = toDouble(tokens[2].trimmed());
		return a;
	}
	const QStringList tokens = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
	if (tokens.size() == 4) {
		a.m_range.m_left = toIndex(tokens[0]);
		a.m_range.m_bottom = toIndex(tokens[1]);
		a.m_range.m_right = toIndex(tokens[2]);
		a.m_range.m_top = toIndex(tokens[3]);
	}
	else if (tokens.size() == 6) {
		a.m_range.set(toIndex(tokens[0]), toIndex(tokens[1]), toIndex(tokens[2]), toIndex(tokens[3]),
					  toIndex(tokens[4]), toIndex(tokens[5]));
	}
	else
		invalid();
	return a;
}


bool fitsGrid(const VALLORN::Range & r, const VALLORN::Disc & disc, QString & allowed) {
	const unsigned int nx = static_cast<unsigned int>(disc.m_xSteps.size());
	const unsigned int ny = static_cast<unsigned int>(disc.m_ySteps.size());
	const unsigned int nz = static_cast<unsigned int>(disc.m_zSteps.size());
	const bool threeD = nz > 1;
	allowed = QString("x 0..%1, y 0..%2").arg(nx == 0 ? 0 : nx - 1).arg(ny == 0 ? 0 : ny - 1);
	if (threeD)
		allowed += QString(", z 0..%1").arg(nz - 1);
	if (nx == 0 || ny == 0)
		return false;
	if (r.m_left > r.m_right || r.m_right >= nx || r.m_bottom > r.m_top || r.m_top >= ny)
		return false;
	if (threeD)
		return r.m_back <= r.m_front && r.m_front < nz;
	return true;
}

} // namespace VlrAssignmentRangeText
