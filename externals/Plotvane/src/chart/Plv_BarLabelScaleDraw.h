/*	Scale draw of the axis along which bars stand: labels the integer bar positions with
	texts, without backbone and with short major ticks only.
*/
#ifndef Plv_BarLabelScaleDrawH
#define Plv_BarLabelScaleDrawH

#include <QStringList>

#include <qwt_scale_draw.h>

#include "Plv_Export.h"

namespace PLV {

/*! Text labels at integer scale positions. */
class PLV_EXPORT BarLabelScaleDraw : public QwtScaleDraw {
public:
	/*! Labels rotated by -90 degrees for Qt::Vertical, by -20 degrees otherwise. */
	explicit BarLabelScaleDraw(Qt::Orientation orientation);

	/*! Label i for the value rounded to the integer i (halves away from zero) when
		0 <= i < number of labels, otherwise an empty text.
	*/
	QwtText label(double value) const override;

	/*! Replaces the labels. */
	/*! Also drops the cached tick texts, so that the new labels are measured and drawn. */
	void setLabels(const QStringList & labels) { m_labels = labels; invalidateCache(); }
	/*! The labels. */
	const QStringList & labels() const { return m_labels; }

private:
	QStringList		m_labels;
};

} // namespace PLV

#endif // Plv_BarLabelScaleDrawH
