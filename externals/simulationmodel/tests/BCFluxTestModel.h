/*	Stand-in model for the boundary flux tests: a row of elements along x with
	one internal side per neighbour pair and a boundary side at each end.

	Side numbers: 0 ... n-2 internal, n-1 the lower boundary (x = 0, the
	construction on its upper side: only elementRight), n the upper boundary
	(the construction on its lower side: only elementLeft). Each boundary side
	carries its own interface; the model time is published as for a run.
*/
#ifndef BCFluxTestModelH
#define BCFluxTestModelH

#include <vector>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_Schedule.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VallornTest {

class BCFluxTestModel : public ModuleTestModel {
public:
	BCFluxTestModel() { VALLORN_MODEL::setModuleModelTime(0); }

	/*! Builds the row, appends the two boundary sides and sizes the value vectors (values 0). */
	void buildWithBoundaries(const std::vector<double> & widths, const std::vector<const MM::Material *> & mats) {
		buildRow(widths, mats, 0);
		const unsigned int n = static_cast<unsigned int>(elements.size());
		lowerSide = n - 1;
		upperSide = n;
		VALLORN_MODEL::SideData lower;
		lower.n = static_cast<int>(lowerSide);
		lower.elementRight = &elements[0];
		lower.extrapolationElement = 0;
		lower.distance = widths.front();
		lower.area = 1;
		lower.x = 0;
		lower.assignedInterface = &lowerInterface;
		VALLORN_MODEL::SideData upper;
		upper.n = static_cast<int>(upperSide);
		upper.elementLeft = &elements[n - 1];
		upper.extrapolationElement = static_cast<int>(n - 1);
		upper.distance = widths.back();
		upper.area = 1;
		upper.assignedInterface = &upperInterface;
		sides.push_back(lower);
		sides.push_back(upper);
		allocate();
	}

	/*! Links the climate condition as reference of the given type of bc. */
	static void link(VALLORN::BoundaryCond & bc, VALLORN::ClimateCond & cc, int type, double value) {
		cc.m_currentValue = value;
		bc.m_climateConds[type] = &cc;
	}

	double & bcflux(unsigned int s, const std::string & name) {
		return sideFluxes[s][resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_BCFLUX, name))];
	}

	VALLORN::Interface	lowerInterface;
	VALLORN::Interface	upperInterface;
	unsigned int		lowerSide = 0;
	unsigned int		upperSide = 0;
};

} // namespace VallornTest

#endif // BCFluxTestModelH
