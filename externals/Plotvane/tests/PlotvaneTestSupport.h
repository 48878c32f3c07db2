/*	Helpers of the charting library's tests: a small concrete cartesian model (the chart and
	axis parts without series), the XML text of a model, reading a model from a text, and a
	recorder of every model signal in emission order.
*/
#ifndef PlotvaneTestSupportH
#define PlotvaneTestSupportH

#include <ostream>
#include <string>
#include <vector>

#include <QFont>
#include <QObject>

#include <tinyxml.h>

#include <Plv_AbstractCartesianChartModel.h>
#include <Plv_AbstractColorGridSeriesModel.h>
#include <Plv_AbstractVectorFieldSeriesModel.h>

#include <KOR_Unit.h>

namespace PlotvaneTest {

/*! A cartesian model without series; exposes the protected operations. */
class CartesianTestModel : public PLV::AbstractCartesianChartModel {
public:
	explicit CartesianTestModel(QObject * parent = nullptr) : PLV::AbstractCartesianChartModel(parent) {}
	PLV::ChartSeriesInfos::SeriesType chartType() const override { return PLV::ChartSeriesInfos::UnknownSeries; }
	int seriesCount() const override { return 0; }
	QVariant seriesData(int, int) const override { return QVariant(); }
	bool setSeriesData(const QVariant &, int, int) override { return false; }

	using PLV::AbstractCartesianChartModel::beginInsertSeries;
	using PLV::AbstractCartesianChartModel::endInsertSeries;
	using PLV::AbstractCartesianChartModel::beginRemoveSeries;
	using PLV::AbstractCartesianChartModel::endRemoveSeries;
	using PLV::AbstractCartesianChartModel::beginChangeSeries;
	using PLV::AbstractCartesianChartModel::endChangeSeries;
	using PLV::AbstractCartesianChartModel::clearCachedData;
	using PLV::AbstractCartesianChartModel::pendingChanges;
};

/*! A colour grid over its own grid and values (x index fastest), axes in given units.
	The series count can be set to something else than 1 for the failure paths.
*/
class GridModel : public PLV::AbstractColorGridSeriesModel {
public:
	GridModel(std::vector<double> xGrid, std::vector<double> yGrid, unsigned int nx, unsigned int ny,
			  std::vector<double> values, const char * xUnit = "m", const char * yUnit = "m", const char * valueUnit = "C") :
		PLV::AbstractColorGridSeriesModel(nullptr), m_xGrid(std::move(xGrid)), m_yGrid(std::move(yGrid)), m_nx(nx),
		m_ny(ny), m_values(std::move(values))
	{
		setAxisData(KOR::Unit(xUnit).id(), XAxis, AxisUnit);
		setAxisData(KOR::Unit(yUnit).id(), YAxis, AxisUnit);
		setAxisData(KOR::Unit(valueUnit).id(), Y2Axis, AxisUnit);
	}
	int seriesCount() const override { return m_seriesCount; }
	QVariant seriesData(int seriesIndex, int role) const override {
		switch (role) {
			case ColorGridXGrid:		return QVariant::fromValue<const double *>(m_xGrid.data());
			case ColorGridXGridSize:	return static_cast<unsigned int>(m_xGrid.size());
			case ColorGridYGrid:		return QVariant::fromValue<const double *>(m_yGrid.data());
			case ColorGridYGridSize:	return static_cast<unsigned int>(m_yGrid.size());
			case ColorGridXValueCount:	return m_nx;
			case ColorGridYValueCount:	return m_ny;
			case ColorGridValues:		return QVariant::fromValue<const double *>(m_values.data());
			default:					return PLV::AbstractColorGridSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateValueRange() override {}
	std::vector<double> m_xGrid, m_yGrid;
	unsigned int m_nx, m_ny;
	std::vector<double> m_values;
	int m_seriesCount = 1;
};

/*! A vector field over its own points, axes in m and the magnitude in W/m2. */
class FieldModel : public PLV::AbstractVectorFieldSeriesModel {
public:
	FieldModel(std::vector<double> x, std::vector<double> y, std::vector<double> u, std::vector<double> v) :
		PLV::AbstractVectorFieldSeriesModel(nullptr), m_x(std::move(x)), m_y(std::move(y)), m_u(std::move(u)), m_v(std::move(v))
	{
		setAxisData(KOR::Unit("m").id(), XAxis, AxisUnit);
		setAxisData(KOR::Unit("m").id(), YAxis, AxisUnit);
		setAxisData(KOR::Unit("W/m2").id(), Y2Axis, AxisUnit);
	}
	int seriesCount() const override { return 1; }
	QVariant seriesData(int seriesIndex, int role) const override {
		switch (role) {
			case VectorFieldPointCount:	return static_cast<unsigned int>(m_x.size());
			case VectorFieldXValues:	return QVariant::fromValue<const double *>(m_x.data());
			case VectorFieldYValues:	return QVariant::fromValue<const double *>(m_y.data());
			case VectorFieldUValues:	return QVariant::fromValue<const double *>(m_u.data());
			case VectorFieldVValues:	return QVariant::fromValue<const double *>(m_v.data());
			default:					return PLV::AbstractVectorFieldSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateValueRange() override {}
	std::vector<double> m_x, m_y, m_u, m_v;
};

/*! Fonts compare through a QFont::fromString round trip (the text differs between Qt versions). */
inline bool sameFont(const QFont & a, const QFont & b) {
	QFont ra, rb;
	ra.fromString(a.toString());
	rb.fromString(b.toString());
	return ra == rb;
}

/*! The XML text the model writes into an element "Chart". */
inline std::string xmlText(const PLV::AbstractChartModel & model) {
	TiXmlElement root("Chart");
	model.writeXML(&root);
	TiXmlPrinter printer;
	printer.SetIndent("");
	printer.SetLineBreak("");
	root.Accept(&printer);
	return printer.Str();
}

/*! Parses the text (one root element) and lets the model read it; throws what readXML throws. */
inline void readText(PLV::AbstractChartModel & model, const std::string & text) {
	TiXmlDocument doc;
	doc.Parse(text.c_str());
	if (doc.Error() || doc.RootElement() == nullptr)
		throw std::runtime_error("test XML does not parse: " + text);
	model.readXML(doc.RootElement());
}

/*! Every signal of a model as a text "name(arg,arg)", in emission order. */
class SignalRecorder {
public:
	explicit SignalRecorder(PLV::AbstractChartModel * m) {
		using M = PLV::AbstractChartModel;
		QObject::connect(m, &M::chartChanged, [this](int r) { add("chartChanged", {r}); });
		QObject::connect(m, &M::axisChanged, [this](int p, int r) { add("axisChanged", {p, r}); });
		QObject::connect(m, &M::modelAboutToBeReset, [this]() { add("modelAboutToBeReset", {}); });
		QObject::connect(m, &M::modelReset, [this]() { add("modelReset", {}); });
		QObject::connect(m, &M::modelAboutToBeChanged, [this]() { add("modelAboutToBeChanged", {}); });
		QObject::connect(m, &M::modelChanged, [this]() { add("modelChanged", {}); });
		QObject::connect(m, &M::seriesViewChanged, [this](int a, int b, int r) { add("seriesViewChanged", {a, b, r}); });
		QObject::connect(m, &M::seriesAboutToBeInserted, [this](int a, int b) { add("seriesAboutToBeInserted", {a, b}); });
		QObject::connect(m, &M::seriesInserted, [this](int a, int b) { add("seriesInserted", {a, b}); });
		QObject::connect(m, &M::seriesAboutToBeRemoved, [this](int a, int b) { add("seriesAboutToBeRemoved", {a, b}); });
		QObject::connect(m, &M::seriesRemoved, [this](int a, int b) { add("seriesRemoved", {a, b}); });
		QObject::connect(m, &M::seriesAboutToBeChanged, [this](int a, int b) { add("seriesAboutToBeChanged", {a, b}); });
		QObject::connect(m, &M::seriesChanged, [this](int a, int b) { add("seriesChanged", {a, b}); });
		QObject::connect(m, &M::markerDataChanged, [this](int a, int b, int r) { add("markerDataChanged", {a, b, r}); });
		QObject::connect(m, &M::markerInserted, [this](int a, int b) { add("markerInserted", {a, b}); });
		QObject::connect(m, &M::markerAboutToBeRemoved, [this](int a, int b) { add("markerAboutToBeRemoved", {a, b}); });
		QObject::connect(m, &M::markerChanged, [this](int a, int b) { add("markerChanged", {a, b}); });
	}
	/*! The signals so far, joined by blanks. */
	std::string text() const {
		std::string s;
		for (const std::string & e : m_seen)
			s += (s.empty() ? "" : " ") + e;
		return s;
	}
	void clear() { m_seen.clear(); }
private:
	void add(const char * name, std::initializer_list<int> args) {
		std::string s = std::string(name) + "(";
		bool first = true;
		for (int a : args) {
			s += (first ? "" : ",") + std::to_string(a);
			first = false;
		}
		m_seen.push_back(s + ")");
	}
	std::vector<std::string> m_seen;
};

} // namespace PlotvaneTest

/*! Readable texts in GoogleTest messages (tests that also use the GUI test support, which
	has its own, define PLOTVANE_TEST_GUI_PRINTTO first).
*/
#ifndef PLOTVANE_TEST_GUI_PRINTTO
inline void PrintTo(const QString & s, std::ostream * os) { *os << '"' << s.toStdString() << '"'; }
#endif

#endif // PlotvaneTestSupportH
