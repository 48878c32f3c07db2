/*	An accepted range given in one unit and applied to a field that shows another. */
#include "Wendle_UnitRange.h"

#include <cmath>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_UnitList.h>

#include "Wendle_ValidatingInputBase.h"
#include "Wendle_ValidatingLineEdit.h"

namespace Wendle {

/*! Relative widening of accepted bounds after a unit conversion. */
static const double BOUND_TOLERANCE = 1e-12;

bool UnitRange::convert(double & value, const KOR::Unit & from, const KOR::Unit & to) {
	if (from == to)
		return true;
	try {
		double v = value;
		KOR::UnitList::instance().convert(from, to, v);
		value = v;
		return true;
	}
	catch (KOR::Exception &) {
		return false;
	}
}


void UnitRange::applyTo(ValidatingInputBase & field, const KOR::Unit & displayUnit) const {
	double lo = m_min;
	double hi = m_max;
	bool loAllowed = m_minAllowed;
	bool hiAllowed = m_maxAllowed;
	// an infinite or huge bound stays as it is when it does not convert
	convert(lo, m_unit, displayUnit);
	convert(hi, m_unit, displayUnit);
	if (lo > hi) {
		std::swap(lo, hi);
		std::swap(loAllowed, hiAllowed);
	}
	if (loAllowed && std::isfinite(lo))
		lo -= std::fabs(lo)*BOUND_TOLERANCE;
	if (hiAllowed && std::isfinite(hi))
		hi += std::fabs(hi)*BOUND_TOLERANCE;
	field.setup(lo, hi, m_text, loAllowed, hiAllowed);
}

void UnitRange::switchUnit(ValidatingLineEdit & field, const KOR::Unit & from, const KOR::Unit & to) const {
	const QString oldText = field.text();
	const bool keepText = !field.isValid() || oldText.trimmed().isEmpty();
	double v = field.value();
	convert(v, from, to);
	applyTo(field, to);
	field.setValue(v);
	if (keepText)
		field.setText(oldText);
}

} // namespace Wendle
