/*	A combo box listing the series of a line chart model, each drawn as a line sample with
	its marker and title.
*/
#ifndef Plv_LineSeriesSelectionComboBoxH
#define Plv_LineSeriesSelectionComboBoxH

#include <QComboBox>

#include "Plv_Export.h"

namespace PLV {

class AbstractChartModel;
class AbstractLineSeriesModel;
class SeriesListModel;

class PLV_EXPORT LineSeriesSelectionComboBox : public QComboBox {
	Q_OBJECT
public:
	/*! Empty and disabled until a line chart model is set. */
	explicit LineSeriesSelectionComboBox(QWidget * parent = nullptr);
	~LineSeriesSelectionComboBox() override;

	/*! Lists the series of a line chart model; any other model (or null) empties and
		disables the combo box.
	*/
	void setModel(AbstractChartModel * model);
	AbstractLineSeriesModel * lineModel() const { return m_model; }

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	AbstractLineSeriesModel *	m_model = nullptr;
	SeriesListModel *			m_listModel = nullptr;
};

} // namespace PLV

#endif // Plv_LineSeriesSelectionComboBoxH
