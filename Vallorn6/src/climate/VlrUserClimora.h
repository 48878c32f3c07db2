/*	The user climate manager: its tabs hold no tools yet. */
#ifndef VlrUserClimoraH
#define VlrUserClimoraH

#include <QDialog>

class VlrUserClimora : public QDialog {
	Q_OBJECT
public:
	explicit VlrUserClimora(QWidget * parent = nullptr);
};

#endif // VlrUserClimoraH
