/*
 * Converts the cell range or coordinate of an assignment to text and reads typed text back. Index
 * texts leave through rangeText and return through stringToRange, which throws on malformed input;
 * fitsGrid then checks the read indices against the grid. For display, rangeMeaning puts the names
 * of the covered materials in front of the millimetre position from positionText, and falls back
 * to rangeText when there is no position. The functions share no state and leave the project and
 * the passed assignment unchanged.
 */
#include "VlrAssignmentRangeText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <VALLORN_Disc.h>
#include <VALLORN_Project.h>

namespace VlrAssignmentRangeText {

namespace {

// Source given in the exceptions from invalid(). It names the table widget, whose static
// stringToRange forwards to the parser here.
const char * const FUNC_ID = "[VlrAssignmentsTableWidget::stringToRange]";

[[noreturn]] void invalid() {
	throw KOR::Exception("Invalid format.", FUNC_ID);
}

double toDouble(const QString & token) {
	bool ok = false;
	// The user's locale goes first, so a German user's "1,5" reads as 1.5. Text that it rejects
	// gets a second try in the C locale before invalid() throws.
	double v = QLocale().toDouble(token, &ok);
	if (!ok)
		v = QLocale::c().toDouble(token, &ok);
	if (!ok)
		invalid();
	return v;
}

unsigned int toIndex(const QString & token) {
	bool ok = false;
	// toUInt refuses a minus sign, decimals and values too large for unsigned int, so "-1" ends in
	// invalid() instead of wrapping to a huge index.
	const unsigned int v = token.toUInt(&ok);
	if (!ok)
		invalid();
	return v;
}

/*! The cell widths in mm; empty when the steps cannot be converted. */
std::vector<double> widthsMM(const KOR::UnitVector & steps) {
	// Works on a copy because convert changes the vector in place; the project's steps keep their
	// own unit.
	KOR::UnitVector v = steps;
	try {
		v.convert(KOR::Unit("mm"));
	}
	catch (KOR::Exception &) {
		// An empty vector fails the size check in spanText, so positionText comes out empty and
		// rangeMeaning shows indices instead.
		return std::vector<double>();
	}
	return v.m_values;
}

QString mm(double v) {
	QLocale loc;
	// Without group separators 1200 prints as "1200" in every locale. Seven significant digits
	// hide rounding noise from the summed widths.
	loc.setNumberOptions(QLocale::OmitGroupSeparator);
	return loc.toString(v, 'g', 7);
}

/*! "x 0–365 mm" for the cells first..last, "x = 0 mm" for the face before first (before) or
	after last (!before) of a side. False when the indices are past the widths.
*/
bool spanText(const char * axis, const std::vector<double> & w, unsigned int first, unsigned int last, int face,
			  QString & text)
{
	// Also catches an empty w. Both loops below index w without further checks and rely on this
	// test.
	if (first > last || last >= w.size())
		return false;
	// With widths 100, 50 and 200, cells 1..2 start at 100 and end at 350: face 0 gives the span,
	// face -1 gives 100 and face 1 gives 350.
	double start = 0;
	for (unsigned int i = 0; i < first; ++i)
		start += w[i];
	double end = start;
	for (unsigned int i = first; i <= last; ++i)
		end += w[i];
	if (face < 0)
		text = QString("%1 = %2 mm").arg(axis, mm(start));
	else if (face > 0)
		text = QString("%1 = %2 mm").arg(axis, mm(end));
	else
		text = QString("%1 %2\u2013%3 mm").arg(axis, mm(start), mm(end));
	return true;
}

} // namespace


QString positionText(const VALLORN::Assignment & a, const VALLORN::Disc & disc) {
	typedef VALLORN::Assignment A;
	const bool threeD = disc.m_zSteps.size() > 1;
	if (a.m_location == A::AL_Coordinate) {
		// The factor 1000 turns the stored metres into the millimetres shown.
		QString t = QString("x = %1 mm, y = %2 mm").arg(mm(a.m_x * 1000), mm(a.m_y * 1000));
		if (threeD)
			t += QString(", z = %1 mm").arg(mm(a.m_z * 1000));
		return t;
	}
	const std::vector<double> wx = widthsMM(disc.m_xSteps);
	const std::vector<double> wy = widthsMM(disc.m_ySteps);
	const std::vector<double> wz = widthsMM(disc.m_zSteps);
	const VALLORN::Range & r = a.m_range;
	QStringList parts;
	QString t;
	// Just the axis normal to the chosen side shrinks to a face position. An assignment at the top
	// side still shows its x extent as a span. One failing axis empties the whole text.
	if (!spanText("x", wx, r.m_left, r.m_right, a.m_location == A::AL_Left ? -1 : a.m_location == A::AL_Right ? 1 : 0, t))
		return QString();
	parts << t;
	// a single row is a line of cells (1D construction): its height says nothing
	if (wy.size() > 1 || a.m_location == A::AL_Bottom || a.m_location == A::AL_Top) {
		if (!spanText("y", wy, r.m_bottom, r.m_top, a.m_location == A::AL_Bottom ? -1 : a.m_location == A::AL_Top ? 1 : 0, t))
			return QString();
		parts << t;
	}
	if (threeD) {
		if (!spanText("z", wz, r.m_back, r.m_front, a.m_location == A::AL_Back ? -1 : a.m_location == A::AL_Front ? 1 : 0, t))
			return QString();
		parts << t;
	}
	return parts.join(", ");
}


QString locationText(const VALLORN::Assignment & a, const VALLORN::Project & p) {
	typedef VALLORN::Assignment A;
	QString side;
	switch (a.m_location) {
		case A::AL_Element:		return QObject::tr("Cells");
		case A::AL_Coordinate:	return QObject::tr("Point");
		case A::AL_Left:		side = QObject::tr("Left side"); break;
		case A::AL_Right:		side = QObject::tr("Right side"); break;
		case A::AL_Bottom:		side = QObject::tr("Bottom side"); break;
		case A::AL_Top:			side = QObject::tr("Top side"); break;
		case A::AL_Back:		side = QObject::tr("Back side"); break;
		case A::AL_Front:		side = QObject::tr("Front side"); break;
		default:				return QString();
	}
	// The first interface with the referenced name decides. A kind other than outdoor or indoor,
	// or a name that is not found, leaves the plain side name.
	if (a.m_type == A::AT_Interface)
		for (const VALLORN::Interface & itf : p.conditions.interfaces)
			if (itf.m_name == a.m_reference) {
				if (itf.m_type == VALLORN::Interface::IT_EngineeringOutdoor)
					side += QObject::tr(" (outside)");
				else if (itf.m_type == VALLORN::Interface::IT_EngineeringIndoor)
					side += QObject::tr(" (inside)");
				break;
			}
	return side;
}


QString rangeMeaning(const VALLORN::Assignment & a, const VALLORN::Project & p) {
	typedef VALLORN::Assignment A;
	const bool threeD = p.discretization.m_zSteps.size() > 1;
	const QString position = positionText(a, p.discretization);
	if (position.isEmpty())
		return rangeText(a, threeD);
	if (a.m_type == A::AT_Material || a.m_location == A::AL_Coordinate)
		return position;
	// the materials under the range, from left to right
	std::vector<std::pair<unsigned int, QString> > covered;
	const VALLORN::Range & r = a.m_range;
	for (const A & m : p.assignments.m_assignments) {
		if (m.m_type != A::AT_Material || m.m_location != A::AL_Element)
			continue;
		const VALLORN::Range & q = m.m_range;
		// Ranges include both ends, so they are disjoint when one starts after the other ends:
		// material columns 0..1 miss range 2..4, while 0..2 share column 2 with it.
		if (q.m_left > r.m_right || q.m_right < r.m_left || q.m_bottom > r.m_top || q.m_top < r.m_bottom)
			continue;
		if (threeD && (q.m_back > r.m_front || q.m_front < r.m_back))
			continue;
		const QString name = QString::fromStdString(m.m_reference);
		// A material assigned in several pieces is listed once, at the place of its first
		// overlapping assignment in the project's list.
		bool known = false;
		for (const auto & c : covered)
			known = known || c.second == name;
		if (!known)
			covered.emplace_back(std::max(q.m_left, r.m_left), name);
	}
	// The sort key is the first covered column, not the material's own first column. Two materials
	// that both begin left of the range therefore tie, and the stable sort keeps their list order.
	std::stable_sort(covered.begin(), covered.end(),
					 [](const std::pair<unsigned int, QString> & x, const std::pair<unsigned int, QString> & y) {
						 return x.first < y.first;
					 });
	QStringList names;
	for (const auto & c : covered)
		names << c.second;
	if (names.isEmpty())
		return position;
	return names.join(", ") + ": " + position;
}


QString rangeText(const VALLORN::Assignment & a, bool threeD) {
	if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
		QLocale loc;
		QString t = "(" + loc.toString(a.m_x, 'f', 3) + ";" + loc.toString(a.m_y, 'f', 3);
		if (threeD)
			t += ";" + loc.toString(a.m_z, 'f', 3);
		return t + ")";
	}
	const VALLORN::Range & r = a.m_range;
	// Lower corner first, then upper corner, each as x y z. stringToRange reads the numbers in
	// this order, so both have to change together.
	if (threeD)
		return QString("%1 %2 %3 %4 %5 %6").arg(r.m_left).arg(r.m_bottom).arg(r.m_back).arg(r.m_right).arg(r.m_top)
			.arg(r.m_front);
	return QString("%1 %2 %3 %4").arg(r.m_left).arg(r.m_bottom).arg(r.m_right).arg(r.m_top);
}


VALLORN::Assignment stringToRange(const QString & text, int location) {
	// Fields that the text does not give keep their defaults; the caller has to take over just the
	// range or the coordinate.
	VALLORN::Assignment a;
	if (location == VALLORN::Assignment::AL_Coordinate) {
		// The comma is no separator, which leaves it free as decimal sign: "(0,12;0,05)" splits
		// into "0,12" and "0,05".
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
	// Four numbers say nothing about z, so m_back and m_front stay at their defaults here.
	// Reversed or too large indices pass as well; fitsGrid is the one to reject them.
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
	// Filled before any check, so the text is set on success too. An axis without steps shows
	// 0..0, because nx - 1 would wrap around.
	allowed = QString("x 0..%1, y 0..%2").arg(nx == 0 ? 0 : nx - 1).arg(ny == 0 ? 0 : ny - 1);
	if (threeD)
		allowed += QString(", z 0..%1").arg(nz - 1);
	if (nx == 0 || ny == 0)
		return false;
	// Testing first against last and last against the count bounds both: five columns admit 0..4.
	// With a single z step the z indices are not looked at.
	if (r.m_left > r.m_right || r.m_right >= nx || r.m_bottom > r.m_top || r.m_top >= ny)
		return false;
	if (threeD)
		return r.m_back <= r.m_front && r.m_front < nz;
	return true;
}

} // namespace VlrAssignmentRangeText
