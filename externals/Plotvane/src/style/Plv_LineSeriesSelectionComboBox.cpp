/*
 * Shows the series of a line chart model as drawn entries. setModel wraps the chart model in a
 * SeriesListModel for the popup rows and gives the view a SeriesListDelegate. The closed box is
 * painted by paintEvent through the same static function as the rows, so both look alike. A change
 * of the series' look triggers a repaint.
 */
#include "Plv_LineSeriesSelectionComboBox.h"

#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "Plv_AbstractLineSeriesModel.h"
#include "Plv_SeriesListDelegate.h"
#include "Plv_SeriesListModel.h"

namespace PLV {

LineSeriesSelectionComboBox::LineSeriesSelectionComboBox(QWidget * parent) : QComboBox(parent) {
	setEditable(false);
	setEnabled(false);
}


// the list model is a child: the combo box deletes it when it is replaced, and with itself
LineSeriesSelectionComboBox::~LineSeriesSelectionComboBox() = default;


void LineSeriesSelectionComboBox::setModel(AbstractChartModel * model) {
	// Without this a model set earlier would go on repainting the box.
	if (m_model != nullptr)
		disconnect(m_model, &AbstractChartModel::seriesViewChanged, this, nullptr);
	// The cast gives null for another kind of chart model as well as for null, so both end in the
	// disabled state below.
	m_model = qobject_cast<AbstractLineSeriesModel *>(model);
	m_listModel = nullptr;
	if (m_model == nullptr) {
		QComboBox::setModel(new QStandardItemModel(this));	// deletes the list model
		clear();
		setEnabled(false);
		setCurrentIndex(-1);
		return;
	}
	m_listModel = new SeriesListModel(m_model, this);
	setItemDelegate(new SeriesListDelegate(m_listModel, this));
	QComboBox::setModel(m_listModel);	// deletes the previous list model
	setEnabled(true);
	setCurrentIndex(0);
	connect(m_model, &AbstractChartModel::seriesViewChanged, this, QOverload<>::of(&QWidget::repaint));
}


void LineSeriesSelectionComboBox::paintEvent(QPaintEvent *) {
	QStylePainter painter(this);
	QStyleOptionComboBox opt;
	initStyleOption(&opt);
	opt.currentText.clear();
	painter.drawComplexControl(QStyle::CC_ComboBox, opt);
	// With an empty list the index is -1 and just the frame is drawn.
	if (m_model != nullptr && currentIndex() >= 0) {
		const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
		SeriesListDelegate::paintLineSymbolText(&painter, field, m_model, currentIndex());
	}
}

} // namespace PLV
