/*
 * Converts chains between the scene form, which holds whole material areas and edges, and the
 * stored form, which holds cell ranges, directions and types. Storing copies numbers out of each
 * element; restoring looks each one up again in the given data collection, so the result depends
 * on that collection. Order and number of elements stay the same both ways.
 */
#include "V2D_MeasurementChain.h"

#include "V2D_DataCollection2D.h"

namespace V2D {

MeasurementChainElementInfo MeasurementChainElement::info() const {
	MeasurementChainElementInfo i;
	if (m_material.isValid()) {
		// Edge direction and type keep their defaults here, the same values the file reader sets
		// for materials, so both sources compare equal.
		i.m_isMaterial = true;
		i.m_xStart = m_material.m_xStart;
		i.m_yStart = m_material.m_yStart;
		i.m_xEnd = m_material.m_xEnd;
		i.m_yEnd = m_material.m_yEnd;
	}
	else {
		i.m_isMaterial = false;
		i.m_xStart = m_edge.m_xStart;
		i.m_yStart = m_edge.m_yStart;
		i.m_xEnd = m_edge.m_xEnd;
		i.m_yEnd = m_edge.m_yEnd;
		i.m_edgeDirection = m_edge.m_edgeDirection;
		i.m_edgeType = m_edge.m_edgeType;
	}
	return i;
}


MeasurementChainElement MeasurementChainElement::fromInfo(const MeasurementChainElementInfo & i, const DataCollection2D & dc) {
	MeasurementChainElement e;
	// An edge is looked up by range and direction; the stored edge type takes no part.
	if (i.m_isMaterial)
		e.m_material = dc.findMaterialAssignment(i.m_xStart, i.m_yStart, i.m_xEnd, i.m_yEnd);
	else
		e.m_edge = dc.findEdge(i.m_xStart, i.m_yStart, i.m_xEnd, i.m_yEnd, i.m_edgeDirection);
	return e;
}


MeasurementChainInfo MeasurementChain::info() const {
	MeasurementChainInfo i;
	i.m_orientation = m_orientation;
	for (const MeasurementChainElement & e : m_elements)
		i.m_elements.push_back(e.info());
	return i;
}


MeasurementChain MeasurementChain::fromInfo(const MeasurementChainInfo & i, const DataCollection2D & dc) {
	MeasurementChain c;
	c.m_orientation = i.m_orientation;
	for (const MeasurementChainElementInfo & e : i.m_elements)
		c.m_elements.push_back(MeasurementChainElement::fromInfo(e, dc));
	return c;
}

} // namespace V2D
