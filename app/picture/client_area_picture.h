// The main window's client area built off screen, as a picture of the game: the well, the
// preview, the counter panel and the sunken box, drawn by the same widgets and fonts as the
// window's at its 1x layout times a zoom. A session's view for exports.
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "app/picture/client_area.h"
#include "app/picture/tile_canvas.h"
#include "app/picture/tile_set.h"
#include "core/counters.h"
#include "core/settings_record.h"
#include "session/session_view.h"
#include "widgets/etched_panel.h"
#include "widgets/sunken_box.h"

namespace tumbix {

class ClientAreaPicture : public SessionView {
  public:
    explicit ClientAreaPicture(int zoom);
    ~ClientAreaPicture() override;

    // The tile design drawn from now on (the window draws with the one loaded at its start:
    // a replay is drawn in its record's design here).
    void SetDesign(TileDesign design);
    // The picture as the window would show it now, clientWidth x clientHeight of the layout
    // times the zoom. Render draws again only what can have changed since its last call;
    // RenderAll draws every widget.
    QImage Render();
    QImage RenderAll();
    // Whether anything drawn since the last call may have changed the picture.
    bool TakeChanged();
    // The counters' texts as shown: "Score Keshi Kazu Rensa".
    std::string CounterTexts() const;
    int Zoom() const { return zoom_; }

    // SessionView: the picture; sounds, waits and the window's own acts are not part of it.
    void DrawTile(int32_t x, int32_t y, int32_t k) override;
    void DrawPreviewTile(int32_t i, int32_t k) override;
    void FitLayout(int32_t sizeX, int32_t sizeY) override;
    void SetCounterText(Counter counter, const std::string& text) override;
    void Flush() override {}
    int32_t PlayEffect(SoundEffect, bool) override { return 0; }
    void Beep(BeepKind) override {}
    void ShowState(GameState) override {}
    void ShowGameOver() override {}
    void Minimise() override {}
    void Centre() override {}

  private:
    int zoom_;
    TileSet tiles_;
    std::unique_ptr<QWidget> clientArea_;
    ClientAreaWidgets widgets_;  // inside clientArea_
    bool changed_ = true;
    bool panelChanged_ = true;  // the counters or the layout changed since the last Render
    QImage last_;
};

}  // namespace tumbix
