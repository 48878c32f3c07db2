/*	Measurement chains of a scene: the selected material areas and edges whose boundaries a
	dimension line measures along one direction, and their conversion to and from the stored
	form (MeasurementChainInfo).
*/
#ifndef V2D_MeasurementChainH
#define V2D_MeasurementChainH

#include <vector>

#include "V2D_Edge.h"
#include "V2D_MaterialAssignment.h"
#include "V2D_MeasurementChainInfo.h"

namespace V2D {

class DataCollection2D;

/*! One member: a material part or an edge part (the other one empty). */
struct MeasurementChainElement {
	MeasurementChainElement() = default;
	explicit MeasurementChainElement(const MaterialAssignment & m) : m_material(m) {}
	explicit MeasurementChainElement(const Edge & e) : m_edge(e) {}

	/*! Material part when valid, else the edge part. */
	MeasurementChainElementInfo info() const;
	/*! Resolves a stored element against the data collection; parts not found stay empty. */
	static MeasurementChainElement fromInfo(const MeasurementChainElementInfo & info, const DataCollection2D & dc);

	bool operator==(const MeasurementChainElement & o) const { return m_material == o.m_material && m_edge == o.m_edge; }

	MaterialAssignment	m_material;
	Edge				m_edge;
};

enum ChainOrientation {
	CO_Horizontal = 1,
	CO_Vertical = 2
};

struct MeasurementChain {
	MeasurementChainInfo info() const;
	static MeasurementChain fromInfo(const MeasurementChainInfo & info, const DataCollection2D & dc);

	bool operator==(const MeasurementChain & o) const {
		return m_orientation == o.m_orientation && m_elements == o.m_elements;
	}

	std::vector<MeasurementChainElement>	m_elements;
	int										m_orientation = CO_Horizontal;
};

} // namespace V2D

#endif // V2D_MeasurementChainH
