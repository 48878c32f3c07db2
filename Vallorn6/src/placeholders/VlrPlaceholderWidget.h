/*	What a view or list that is not built yet shows: "Not available yet". */
#ifndef VlrPlaceholderWidgetH
#define VlrPlaceholderWidgetH

#include <QLabel>

/*! A centred label "Not available yet". */
class VlrPlaceholderWidget : public QLabel {
	Q_OBJECT
public:
	explicit VlrPlaceholderWidget(QWidget * parent = nullptr) : QLabel(tr("Not available yet"), parent) {
		setAlignment(Qt::AlignCenter);
		setMinimumSize(100, 60);
	}
};

#endif // VlrPlaceholderWidgetH
