/*	Liquid conductivity from liquid diffusivity. */
#include "MM_ConvertDlToKl.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <KOR_Exception.h>

#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_NO_MATERIAL		= "No material was supplied.";
const char * const MSG_NO_DL			= "The material does not contain a liquid diffusivity function lgDl(Theta_l).";
const char * const MSG_NO_PC			= "The material does not contain a capillary-pressure function pC(Theta_l).";
const char * const MSG_INVALID_SPLINE	= "The liquid diffusivity or storage function contains invalid spline data.";
const char * const MSG_TOO_FEW_POINTS	= "The liquid diffusivity function contains too few or inconsistent data points.";
const char * const MSG_PC_NOT_FINITE	= "The capillary-pressure function contains a non-finite value.";
const char * const MSG_PC_RANGE			= "The capillary-pressure function contains a value outside the numeric range.";
const char * const MSG_PC_UNUSABLE		= "The capillary-pressure function cannot be used: ";
const char * const MSG_NOT_INCREASING	= "The storage function is not strictly increasing in signed capillary pressure.";
const char * const MSG_NOT_COVERED		= "The liquid diffusivity range is not covered by the storage function.";
const char * const MSG_SMALL_DERIVATIVE	= "The derivative of pC(Theta_l) is too small at Theta_l=";
const char * const MSG_POLE				= ". The conversion would create a pole or an unstable conductivity value.";
const char * const MSG_BAD_KL			= "The conversion produced a non-positive or non-finite conductivity value.";
const char * const MSG_NOT_MONOTONE		= "The converted lgKl(Theta_l) function is not monotone near Theta_l=";

/*! The number in the stream's default format (six significant digits). */
std::string number(double v) {
	std::ostringstream s;
	s << v;
	return s.str();
}

} // namespace


bool convertDlToKl(const Material * mat, std::vector<double> & thetaL, std::vector<double> & lgKl,
				   std::string & message)
{
	// Cleared before the first check so that no early return leaves values from a previous call in
	// the caller's vectors.
	thetaL.clear();
	lgKl.clear();
	message.clear();
	if (mat == nullptr) {
		message = MSG_NO_MATERIAL;
		return false;
	}
	const KOR::LinearSpline & dl = mat->m_moistureTransport[0].m_functions[MoistureTransport::F_lgDl_Thetal];
	const KOR::LinearSpline & pc = mat->m_moistureStorage.m_functions[MoistureStorage::F_pC_Thetal_de];
	if (!hasPoints(dl)) {
		message = MSG_NO_DL;
		return false;
	}
	if (!hasPoints(pc)) {
		message = MSG_NO_PC;
		return false;
	}
	if (!dl.valid() || !pc.valid()) {
		message = MSG_INVALID_SPLINE;
		return false;
	}
	// The loop below indexes dl.y() with positions of dl.x(), so both must have the same length.
	if (dl.x().size() < 2 || dl.x().size() != dl.y().size()) {
		message = MSG_TOO_FEW_POINTS;
		return false;
	}

	std::vector<double> signedPc;
	for (double y : pc.y()) {
		if (!std::isfinite(y)) {
			message = MSG_PC_NOT_FINITE;
			return false;
		}
		// The storage function holds log10 of the pressure. The negative sign makes the pressure
		// rise with moisture: pC = 5 at 0.1 and pC = 3 at 0.2 become -100000 and -1000, a slope of
		// 990000.
		const double p = -std::pow(10.0, y);
		// A finite exponent can still overflow: 400 gives infinity.
		if (!std::isfinite(p)) {
			message = MSG_PC_RANGE;
			return false;
		}
		signedPc.push_back(p);
	}
	KOR::LinearSpline s;
	try {
		s.setValues(pc.x(), signedPc);
	}
	catch (KOR::Exception & ex) {
		message = std::string(MSG_PC_UNUSABLE) + ex.what();
		return false;
	}
	double smax = 0;
	// A flat or falling piece would put a zero or negative slope into the division below. The
	// steepest slope is collected along the way for the threshold.
	for (double d : s.slopes()) {
		if (!std::isfinite(d) || d <= 0) {
			message = MSG_NOT_INCREASING;
			return false;
		}
		smax = std::max(smax, d);
	}
	// Lower bound for a usable slope, relative to the steepest piece: 990000 gives 9.9e-5. The
	// absolute 1e-8 takes over once the steepest slope is below 100.
	const double h = std::max(smax*1e-10, 1e-8);

	thetaL = dl.x();
	for (std::size_t i = 0; i < dl.x().size(); ++i) {
		const double theta = dl.x()[i];
		// No extrapolation: each diffusivity point must lie within the moisture range of the
		// storage function, ends included.
		if (theta < pc.x().front() || theta > pc.x().back()) {
			message = MSG_NOT_COVERED;
			thetaL.clear();
			return false;
		}
		const double d = s.slope(theta);
		if (!std::isfinite(d) || d <= h) {
			message = MSG_SMALL_DERIVATIVE + number(theta) + MSG_POLE;
			thetaL.clear();
			return false;
		}
		const double Dl = std::pow(10.0, dl.y()[i]);
		// With lgDl = -7 and the slope 990000 from above, Kl is 1e-7*RHO_WATER/990000, about 1e-13
		// times RHO_WATER.
		const double Kl = Dl*RHO_WATER/d;
		// A very small exponent such as -400 underflows to 0, whose logarithm would be minus
		// infinity. The negated comparisons also reject NaN.
		if (!std::isfinite(Dl) || !std::isfinite(Kl) || !(Dl > 0) || !(Kl > 0)) {
			message = MSG_BAD_KL;
			thetaL.clear();
			return false;
		}
		lgKl.push_back(std::log10(Kl));
	}
	for (std::size_t j = 1; j < lgKl.size(); ++j) {
		// Equal neighbours and drops up to 1e-10 from rounding pass; a fall from -13.0 to -13.1 is
		// rejected. Such a fall can occur even with rising lgDl, where the storage function gets
		// steeper and the larger slope lowers Kl.
		if (lgKl[j-1] - 1e-10 > lgKl[j]) {
			message = MSG_NOT_MONOTONE + number(thetaL[j]) + ".";
			thetaL.clear();
			lgKl.clear();
			return false;
		}
	}
	return true;
}

} // namespace MM
