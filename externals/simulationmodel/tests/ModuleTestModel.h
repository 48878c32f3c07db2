/*	Minimal stand-in for the simulation model in the module tests.

	Holds a row of elements (along x or y) with their sides, the value vectors,
	the settings and a quantity table: every quantity a test declares gets the
	next slot of its kind; asking for an undeclared quantity throws as the
	simulation model does.
*/
#ifndef ModuleTestModelH
#define ModuleTestModelH

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <KOR_Unit.h>

#include <MM_Material.h>

#include <VALLORN_Schedule.h>

#include "VALLORN_MODEL_ModuleModelInterface.h"

namespace VallornTest {

/*! A schedule active during [start, start + duration] seconds. */
inline VALLORN::Schedule scheduleFor(double start, double duration) {
	VALLORN::Schedule s;
	s.m_name = "S";
	VALLORN::Interval iv;
	iv.setStartAndDuration(start, duration, KOR::Unit("s"));
	s.m_intervals.push_back(iv);
	return s;
}

class ModuleTestModel : public VALLORN_MODEL::ModuleModelInterface {
public:
	ModuleTestModel() {
		m_elementTable = &elements;
		m_sideTable = &sides;
		m_materialTable = &materials;
		materials.reserve(8);	// pointers to the materials are kept by the elements
	}

	unsigned int resolveQuantityIndex(const KOR::Quantity & q) const override {
		auto it = slots.find(std::make_pair(kindOf(q.m_type), q.m_name));
		if (it == slots.end())
			throw KOR::Exception(KOR::FormatText("Quantity with ID name '%1' is not defined or not being calculated "
				"with the currently selected set of calculation modules.").arg(q.m_name), "[ModelImpl::resolveQuantityIndex]");
		return it->second;
	}

	/*! Declares quantities of one type (STATE, FLUX, SOURCE); FLUX and BCFLUX share the side vectors. */
	void declare(int type, const std::vector<std::string> & names) {
		for (const std::string & n : names) {
			std::pair<int, std::string> key(kindOf(type), n);
			if (slots.count(key))
				continue;
			unsigned int & next = (kindOf(type) == 0) ? m_nextState : (kindOf(type) == 1 ? m_nextSide : m_nextSource);
			slots[key] = next++;
		}
	}

	/*! Adds a material (default: nothing given but THETA_EFF, THETA_POR, RHO) and returns its position. */
	MM::Material & addMaterial(int flags = 0, double thetaEff = 0.3, double thetaPor = 0.35) {
		materials.push_back(MM::Material());
		MM::Material & m = materials.back();
		m.m_identification.m_flags = flags;
		m.m_paraStorage[MM::Material::MP_THETA_EFF].set("THETA_EFF", thetaEff);
		m.m_paraStorage[MM::Material::MP_THETA_POR].set("THETA_POR", thetaPor);
		m.m_paraStorage[MM::Material::MP_RHO].set("RHO", 2000);
		return m;
	}

	/*! Builds a row of elements of the given widths along direction dir (0 x, 1 y, 2 z), area 1 m2
		per side and unit cross widths; element i gets material mats[i]. Allocates the value vectors.
	*/
	void buildRow(const std::vector<double> & widths, const std::vector<const MM::Material *> & mats, int dir = 0) {
		const unsigned int n = static_cast<unsigned int>(widths.size());
		elements.assign(n, VALLORN_MODEL::ElementData());
		sides.assign(n - 1, VALLORN_MODEL::SideData());
		double pos = 0;
		for (unsigned int i = 0; i < n; ++i) {
			VALLORN_MODEL::ElementData & e = elements[i];
			e.n = static_cast<int>(i);
			e.i = (dir == 0) ? static_cast<int>(i) : 0;
			e.j = (dir == 1) ? static_cast<int>(i) : 0;
			e.k = 0;
			e.mat = mats[i];
			e.dx = e.dy = e.dz = 1;
			double * w = (dir == 0) ? &e.dx : (dir == 1 ? &e.dy : &e.dz);
			*w = widths[i];
			double centre = pos + 0.5*widths[i];
			pos += widths[i];
			e.x = e.y = e.z = 0.5;
			if (dir == 0) e.x = centre; else if (dir == 1) e.y = centre; else e.z = centre;
			e.V = e.dx*e.dy*e.dz;
			e.directionMatrix[0] = e.directionMatrix[4] = e.directionMatrix[8] = 1;
		}
		for (unsigned int s = 0; s + 1 < n; ++s) {
			VALLORN_MODEL::SideData & sd = sides[s];
			sd.n = static_cast<int>(s);
			sd.orientation = dir;
			sd.elementLeft = &elements[s];
			sd.elementRight = &elements[s + 1];
			sd.widthFractionLeft = widths[s]/(widths[s] + widths[s + 1]);
			sd.widthFractionRight = widths[s + 1]/(widths[s] + widths[s + 1]);
			sd.distance = 0.5*(widths[s] + widths[s + 1]);
			sd.area = 1;
			elements[s].sides[2*dir + 1] = &sd;
			elements[s + 1].sides[2*dir] = &sd;
			elements[s].neighbors[2*dir + 1] = &elements[s + 1];
			elements[s + 1].neighbors[2*dir] = &elements[s];
			VALLORN_MODEL::linkSideElements(sd);
		}
		allocate();
	}

	/*! Sizes all value vectors to the declared slots (values 0). */
	void allocate() {
		elementStates.assign(elements.size(), std::vector<double>(m_nextState + 1, 0.0));
		sideFluxes.assign(sides.size() + extraSides, std::vector<double>(m_nextSide + 1, 0.0));
		elementSources.assign(elements.size(), std::vector<double>(m_nextSource + 1, 0.0));
		elementSourceSums.assign(elements.size(), std::vector<double>(4, 0.0));
	}

	double & state(unsigned int e, const std::string & name) {
		return elementStates[e][resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, name))];
	}
	double & flux(unsigned int s, const std::string & name) {
		return sideFluxes[s][resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_FLUX, name))];
	}

	std::map<std::pair<int, std::string>, unsigned int>	slots;
	std::vector<VALLORN_MODEL::ElementData>				elements;
	std::vector<VALLORN_MODEL::SideData>				sides;
	std::vector<MM::Material>							materials;
	/*! Additional side value vectors behind the row's sides (for hand-made side records). */
	unsigned int										extraSides = 0;

private:
	static int kindOf(int type) { return (type == 1 || type == 2) ? 1 : (type == 0 ? 0 : 2); }
	unsigned int m_nextState = 0;
	unsigned int m_nextSide = 0;
	unsigned int m_nextSource = 0;
};

} // namespace VallornTest

#endif // ModuleTestModelH
