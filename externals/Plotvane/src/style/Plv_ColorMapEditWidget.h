/*	The colour-map editor of a colour-grid or vector-field chart model: the stops in a table,
	the interval count, HSV generation between the first and last colour, inversion, fourteen
	preset slots (five built-in maps and colour-map files), loading and saving colour-map
	files and the global value range. It keeps no colour map of its own: every action changes
	the model's map, and the model's signals refill the editor.
*/
#ifndef Plv_ColorMapEditWidgetH
#define Plv_ColorMapEditWidgetH

#include <map>

#include <QFrame>
#include <QList>
#include <QPair>
#include <QString>

#include "Plv_ChartSeriesInfos.h"
#include "Plv_ColorMap.h"
#include "Plv_Export.h"

class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace PLV {

class AbstractChartModel;

/*! Colour-map editor (object name "PLV__ColorMapEditWidget"). */
class PLV_EXPORT ColorMapEditWidget : public QFrame {
	Q_OBJECT
public:
	/*! Number of preset slots. */
	static const int NUM_PRESETS = 14;

	ColorMapEditWidget(QWidget * parent, const QString & presetsDirectory);
	~ColorMapEditWidget() override;

	/*! Binds the editor to a colour-grid or vector-field model; null, or a model of another
		kind, leaves it unbound (the form keeps what it shows).
	*/
	void setModel(AbstractChartModel * model);
	AbstractChartModel * model() const { return m_model; }

	/*! The key of a preset slot (0-based): "built-in:N", a colour-map file path, or empty. */
	QString presetKey(int slot) const { return m_presets[slot].second; }
	/*! The colour maps that the preset scan read, by file path. */
	const std::map<QString, ColorMap> & fileColorMaps() const { return m_fileColorMaps; }
	/*! The colour map of a slot with steps + 1 stops (the default map for an unknown file key). */
	ColorMap colorMapFromPreset(int slot, int steps) const;

private slots:
	void setProperties();
	void onSeriesViewChanged(int start, int end, int dataRole);
	void on_buttonCalculate_clicked();
	void on_buttonLoadMap_clicked();
	void on_buttonSaveMap_clicked();
	void on_spinBoxCount_valueChanged(int count);
	void on_stopPointTable_cellChanged(int row, int column);
	void on_pushButtonInvertColorMap_clicked();
	void onToolButtonPresetClicked();
	void on_pushButtonGenerateHSVMap_clicked();

private:
	void setupForm();
	void readColorMapsFromResource();
	/*! The model's colour map (the default map when the role holds none). */
	ColorMap modelColorMap() const;
	void writeColorMap(const ColorMap & map);
	QColor rowColor(int row) const;

	QString									m_presetsDirectory;
	QString									m_lastDirectory;
	std::map<QString, ColorMap>				m_fileColorMaps;
	QList<QPair<QToolButton *, QString>>	m_presets;
	AbstractChartModel *					m_model = nullptr;
	ChartSeriesInfos::SeriesType			m_chartType = ChartSeriesInfos::UnknownSeries;
	int										m_colorMapRole = 7;
	int										m_autoRangeRole = 8;
	int										m_valueRangeRole = 13;

	QSpinBox *								m_count = nullptr;
	QTableWidget *							m_table = nullptr;
};

} // namespace PLV

#endif // Plv_ColorMapEditWidgetH
