/*	What the chart models that colour their values by a colour map share: the colour map, the
	automatic or fixed value range and the colour bar beside the chart. This class keeps them,
	answers and sets them under the derived model's series data roles, and reads and writes
	them in the derived model's properties element (at its head, the colour map at its end).
	The derived model adds its own appearance through the hooks below.
*/
#ifndef Plv_AbstractColorScaleSeriesModelH
#define Plv_AbstractColorScaleSeriesModelH

#include <string>

#include <QPair>

#include "Plv_AbstractCartesianChartModel.h"
#include "Plv_ColorMap.h"

namespace PLV {

/*! A value range (minimum, maximum). */
typedef QPair<double, double> Range;

/*! Chart model of values coloured by a colour map (abstract: appearance and data come from
	the derived models).
*/
class PLV_EXPORT AbstractColorScaleSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	~AbstractColorScaleSeriesModel() override;

	/*! Answers the colour-scale roles and the value range; an invalid QVariant for a series
		index out of range and for every other role.
	*/
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Sets a colour-scale property, else passes the role to setAppearanceData(). Series
		indexes 0 and 1 are accepted; a changed property is announced as
		seriesViewChanged(0, 0, role) when the model has series, the range properties under
		the value-range role.
	*/
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	/*! Writes the properties element: the colour-scale elements, the derived model's, the colour map. */
	void writeXML(TiXmlElement * element) const override;

	/*! Binary series data: nothing here. */
	virtual void readSeriesBinary() {}
	virtual void writeSeriesBinary() const {}
	/*! Fixes the value range from the data (derived model). */
	virtual void calculateValueRange() = 0;

protected:
	/*! How the derived model names the colour scale: its series data roles, its properties
		element and the function ids and texts of its messages.
	*/
	struct ColorScaleSetup {
		int				m_colorMapRole;
		int				m_autoScaleRole;
		int				m_minimumZRole;
		int				m_maximumZRole;
		int				m_colorBarVisibleRole;
		/*! Read-only: the range from m_dataMinimumRole and m_dataMaximumRole, or the fixed ends. */
		int				m_valueRangeRole;
		/*! Read-only roles of the data's extremes (derived model). */
		int				m_dataMinimumRole;
		int				m_dataMaximumRole;
		/*! The element the properties are written in, e.g. "ColorGridProperties". */
		const char *	m_propertiesElement;
		/*! Function id of the messages of setSeriesData(). */
		const char *	m_setterId;
		/*! Message of an unknown role, %1 the role. */
		const char *	m_invalidRoleText;
		/*! Function id of the reading error. */
		const char *	m_readerId;
	};

	/*! What setAppearanceData() did with a role. */
	enum AppearanceResult {
		AR_Set,			///< the property is set
		AR_Refused,		///< a value of the wrong type: nothing set, no message
		AR_UnknownRole	///< not a role of the derived model: reported as an invalid role
	};

	/*! \param setup Copied; its texts must live as long as the model (literals). */
	AbstractColorScaleSeriesModel(QObject * parent, const ColorScaleSetup & setup);

	/*! Sets a property of the derived model's own (announced under its role). */
	virtual AppearanceResult setAppearanceData(const QVariant & value, int role) = 0;
	/*! Reads an element of the properties element that is not a colour-scale one. */
	virtual void readAppearanceElement(const std::string & name, const TiXmlElement * element) = 0;
	/*! Writes the derived model's elements of the properties element (all with m_writeAll). */
	virtual void writeAppearanceElements(TiXmlElement * properties) const = 0;

	/*! Reads the properties element; a bad value throws "Error reading chart settings." under
		the reader id.
	*/
	void readProperties(const TiXmlElement * element) override;

	ColorMap		m_colorMap;
	bool			m_autoScale = true;
	double			m_minimumZ;
	double			m_maximumZ;
	bool			m_colorBarVisible = true;

private:
	ColorScaleSetup	m_setup;
};

} // namespace PLV

Q_DECLARE_METATYPE(const double *)

#endif // Plv_AbstractColorScaleSeriesModelH
