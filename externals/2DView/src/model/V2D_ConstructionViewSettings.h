/*	Options of one two-dimensional construction sketch and the value types they are made
	of: object visibilities, display part, measurement-chain properties. The report
	documents keep one set per report sketch as a "Sketch2DOptions" element.
*/
#ifndef V2D_ConstructionViewSettingsH
#define V2D_ConstructionViewSettingsH

#include <array>
#include <vector>

#include <QColor>
#include <QMetaType>
#include <QString>

#include "V2D_AreaStyle.h"
#include "V2D_MeasurementChainInfo.h"

class TiXmlElement;
class TiXmlNode;

namespace V2D {

/*! How an object group is drawn (stored as its value). */
enum ObjectsVisibility {
	Visible = 0,
	Grey = 1,
	Hidden = 2
};

/*! Index of the object groups in ObjectVisibilities. */
enum ObjectGroup {
	OG_Materials = 0,
	OG_Interfaces = 1,
	OG_ContactConditions = 2,
	OG_InitialConditions = 3,
	OG_FieldConditions = 4,
	OG_Outputs = 5,
	NUM_OG = 6
};

} // namespace V2D

/*! Visibility of the six object groups, indexed by V2D::ObjectGroup. */
typedef std::array<V2D::ObjectsVisibility, V2D::NUM_OG> ObjectVisibilities;

namespace V2D {

/*! Visibilities of a freshly made options object: materials, interfaces and contacts
	visible, conditions and outputs hidden.
*/
ObjectVisibilities defaultObjectVisibilities();
/*! All six groups visible. */
ObjectVisibilities allVisible();

/*! Display part of the options. */
struct SketchDisplaySettings {
	ObjectVisibilities	m_objectVisibilities = defaultObjectVisibilities();
	QColor				m_backgroundColor = QColor(Qt::white);
	QColor				m_gridColor = QColor(Qt::lightGray);
	bool				m_gridVisible = false;
};

/*! Labelling of the measurement chains. */
struct MeasurementChainProperties {
	int		m_labelFontSize = 11;
	QString	m_labelUnit = "m";
	int		m_lineWidth = 1;
	int		m_chainSpacing = 20;

	bool operator==(const MeasurementChainProperties & o) const {
		return m_labelFontSize == o.m_labelFontSize && m_labelUnit == o.m_labelUnit && m_lineWidth == o.m_lineWidth &&
			   m_chainSpacing == o.m_chainSpacing;
	}
};

} // namespace V2D

/*! Options of one sketch (plain value type). */
class ConstructionViewSettings {
public:
	/*! Appends the comment, the "Sketch2DOptions" element and the separator comment. */
	void writeXML(TiXmlNode * parent) const;
	/*! Reads the options from the first child element of parent when it is
		"Sketch2DOptions"; values the element does not hold keep their values. The element
		is read into a copy that replaces these options only when all of it was read, so a
		damaged element changes nothing (chains included). A visibility outside 0..2 is
		replaced by the group's default with a warning.
		Throws KOR::Exception naming the element that could not be read.
	*/
	void readXML(const TiXmlElement * parent);

	/*! The first four fields. */
	V2D::SketchDisplaySettings displaySettings() const;
	/*! The four chain properties. */
	V2D::MeasurementChainProperties measurementChainProperties() const;
	void setDisplaySettings(const V2D::SketchDisplaySettings & s);
	void setMeasurementChainProperties(const V2D::MeasurementChainProperties & p);

	bool operator==(const ConstructionViewSettings & other) const;
	bool operator!=(const ConstructionViewSettings & other) const { return !operator==(other); }

	ObjectVisibilities					m_objectVisibilities = V2D::defaultObjectVisibilities();
	QColor								m_backgroundColor = QColor(Qt::white);
	QColor								m_gridColor = QColor(Qt::gray);
	bool								m_gridVisible = false;
	int									m_labelFontSize = 11;
	QString								m_labelUnit = "m";
	int									m_lineWidth = 1;
	int									m_chainSpacing = 20;
	std::vector<MeasurementChainInfo>	m_measurementChains;
	V2D::AreaStyleMap					m_sourceStyles;
	V2D::AreaStyleMap					m_outputStyles;
	V2D::AreaStyleMap					m_initialStyles;
	/*! Scales the height of a report sketch. */
	double								m_reportScaleFactor = 1.0;
	/*! Label scale of the chains in a report sketch. */
	double								m_reportLabelScaleFactor = 4.5;

private:
	/*! Reads the children of a "Sketch2DOptions" element into this object. */
	void readOptionsElement(const TiXmlElement * element);
};

Q_DECLARE_METATYPE(ObjectVisibilities)
Q_DECLARE_METATYPE(V2D::MeasurementChainProperties)

#endif // V2D_ConstructionViewSettingsH
