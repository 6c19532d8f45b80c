<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>StringTable</name>
    <message>
        <source>timeSetEvent関数の戻り値が０です。タイマ・イベントＩＤを取得できません</source>
        <translation>timeSetEvent returned 0: no timer event ID could be obtained</translation>
    </message>
    <message>
        <source>Intervalの値がタイマ・デバイスの能力を超えています&#x3000;（%d ～ %d）</source>
        <translation>The Interval is beyond what the timer device can do (%d to %d)</translation>
    </message>
    <message>
        <source>Resolutionの値がタイマ・デバイスの能力を超えています&#x3000;（%d ～ %d）</source>
        <translation>The Resolution is beyond what the timer device can do (%d to %d)</translation>
    </message>
    <message>
        <source>Resolutionの値がIntervalの値を超えています&#x3000;（%d）</source>
        <translation>The Resolution is greater than the Interval (%d)</translation>
    </message>
    <message>
        <source>            Tumbix Ver 1.24<byte value="xd"/>
<byte value="xd"/>
      Copyright (C) Kelpor<byte value="xd"/>
<byte value="xd"/>
  ご意見、ご感想をお聞かせください。</source>
        <translation>            Tumbix Ver 1.24<byte value="xd"/>
<byte value="xd"/>
      Copyright (C) Kelpor<byte value="xd"/>
<byte value="xd"/>
  Tell us what you think of it.</translation>
    </message>
</context>
<context>
    <name>tumbix::CenteredMessageDlg</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>tumbix::DailyView</name>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>最長連鎖</source>
        <translation>Longest
chain</translation>
    </message>
    <message>
        <source>練習の最高得点</source>
        <translation>Best
practice</translation>
    </message>
    <message>
        <source>その最長連鎖</source>
        <translation>Its longest
chain</translation>
    </message>
    <message>
        <source>練習回数</source>
        <translation>Practice
games</translation>
    </message>
    <message>
        <source>連続 %1 日</source>
        <translation>Streak: %1 days</translation>
    </message>
    <message>
        <source>今日のゲームの結果になりました</source>
        <translation>This is your result of today&apos;s daily game</translation>
    </message>
    <message>
        <source>今日のゲームの練習でした（結果は最初の１回）</source>
        <translation>Practice: only the day&apos;s first daily game counts as its result</translation>
    </message>
</context>
<context>
    <name>tumbix::HelpWindow</name>
    <message>
        <source>Tumbix ヘルプ</source>
        <translation>Tumbix Help</translation>
    </message>
</context>
<context>
    <name>tumbix::HighScoreWindow</name>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>消し</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>総数</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>爆弾</source>
        <translation>Bombs</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>検証</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>1倍</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>2倍</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>4倍</source>
        <translation>4×</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>No</translation>
    </message>
    <message>
        <source>済</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>未検証</source>
        <translation>Unverified</translation>
    </message>
    <message>
        <source>書き出し...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>GIF に書き出し</source>
        <translation>Export as GIF</translation>
    </message>
    <message>
        <source>GIF 画像 (*.gif)</source>
        <translation>GIF images (*.gif)</translation>
    </message>
    <message>
        <source>GIF に書き出しました
%1</source>
        <translation>Exported as GIF
%1</translation>
    </message>
    <message>
        <source>GIF に書き出せません
%1</source>
        <translation>Cannot export as GIF
%1</translation>
    </message>
    <message>
        <source>GIF に書き出しています...</source>
        <translation>Exporting as GIF...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>結果をコピー</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>リンクを作れません
%1</source>
        <translation>Cannot make a link
%1</translation>
    </message>
    <message>
        <source>代わりに記録のファイルをコピーしました
%1</source>
        <translation>The record file was copied instead
%1</translation>
    </message>
    <message>
        <source>Tumbix %1
得点 %2  最長連鎖 %3
%4</source>
        <translation>Tumbix %1
Score %2  Longest chain %3
%4</translation>
    </message>
    <message>
        <source>今日のゲーム</source>
        <translation>Daily game</translation>
    </message>
    <message>
        <source>Tumbix 今日のゲーム %1
得点 %2  最長連鎖 %3
%4</source>
        <translation>Tumbix daily %1
Score %2  Longest chain %3
%4</translation>
    </message>
</context>
<context>
    <name>tumbix::KeyBindingDialog</name>
    <message>
        <source>キー割り当て</source>
        <translation>Key Bindings</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>キー 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>キー 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>パッド</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>現在の割り当て</source>
        <translation>Inputs now</translation>
    </message>
    <message>
        <source>すべて既定に戻す(&amp;A)</source>
        <translation>&amp;All defaults</translation>
    </message>
    <message>
        <source>左へ移動(&amp;L)</source>
        <translation>Move &amp;left</translation>
    </message>
    <message>
        <source>右へ移動(&amp;R)</source>
        <translation>Move &amp;right</translation>
    </message>
    <message>
        <source>1段落とす(&amp;O)</source>
        <translation>Drop &amp;one row</translation>
    </message>
    <message>
        <source>一番下まで落とす(&amp;B)</source>
        <translation>Drop to the &amp;bottom</translation>
    </message>
    <message>
        <source>上回転(&amp;U)</source>
        <translation>Rotate &amp;up</translation>
    </message>
    <message>
        <source>下回転(&amp;D)</source>
        <translation>Rotate &amp;down</translation>
    </message>
    <message>
        <source>開始・再開(&amp;G)</source>
        <translation>Start &amp;game / resume</translation>
    </message>
    <message>
        <source>中止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>押してからパッドのボタンを押すと割り当てます</source>
        <translation>Click, then press a pad button to bind it</translation>
    </message>
    <message>
        <source>押してからキーを押すと割り当てます</source>
        <translation>Click, then press a key to bind it</translation>
    </message>
    <message>
        <source>外す</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>ボタンを押してください</source>
        <translation>Press a button</translation>
    </message>
    <message>
        <source>割り当てるパッドのボタンを押してください。Esc で取り消します。</source>
        <translation>Press the pad button to bind. Esc cancels.</translation>
    </message>
    <message>
        <source>割り当てるキーを押してください。Esc で取り消します。</source>
        <translation>Press the key to bind. Esc cancels.</translation>
    </message>
    <message>
        <source>Shift、Ctrl、Alt などは単独では割り当てられません。</source>
        <translation>Shift, Ctrl, Alt and the like cannot be bound on their own.</translation>
    </message>
    <message>
        <source>Ctrl、Alt、Meta と一緒に押したキーは割り当てられません。</source>
        <translation>A key pressed with Ctrl, Alt or Meta cannot be bound.</translation>
    </message>
    <message>
        <source>F1 はヘルプのキーなので割り当てられません。</source>
        <translation>F1 opens the help and cannot be bound.</translation>
    </message>
    <message>
        <source>このキーは割り当てられません。</source>
        <translation>This key cannot be bound.</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>「%1」が「%2」と「%3」の両方に割り当てられています。</source>
        <translation>“%1” is bound to both “%2” and “%3”.</translation>
    </message>
</context>
<context>
    <name>tumbix::KeyBindings</name>
    <message>
        <source>ボタン %1</source>
        <translation>Button %1</translation>
    </message>
</context>
<context>
    <name>tumbix::MainWindow</name>
    <message>
        <source>開始(&amp;G)</source>
        <translation>Start &amp;Game</translation>
    </message>
    <message>
        <source>中止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>今日のゲーム(&amp;D)</source>
        <translation>&amp;Daily game</translation>
    </message>
    <message>
        <source>ハイスコア(&amp;H)...</source>
        <translation>&amp;High Scores...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>設定等(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>表示の大きさ(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>キーリピート(&amp;R)</source>
        <translation>Key &amp;Repeat</translation>
    </message>
    <message>
        <source>ゲームのリピート</source>
        <translation>The Game&apos;s Repeat</translation>
    </message>
    <message>
        <source>デスクトップのリピート</source>
        <translation>The Desktop&apos;s Repeat</translation>
    </message>
    <message>
        <source>リピートまで(&amp;D)</source>
        <translation>Repeat &amp;Delay</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>リピート間隔(&amp;I)</source>
        <translation>Repeat &amp;Interval</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>システムに従う(&amp;S)</source>
        <translation>&amp;System Language</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>消し</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>総数</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>画面中央へ移動(&amp;D)</source>
        <translation>Centre on &amp;Desktop</translation>
    </message>
    <message>
        <source>記録を再生できません
%1: %2</source>
        <translation>The record cannot be replayed
%1: %2</translation>
    </message>
    <message>
        <source>記号を表示(&amp;M)</source>
        <translation>Show &amp;Marks</translation>
    </message>
    <message>
        <source>音量(&amp;V)...</source>
        <translation>Sound &amp;Volume...</translation>
    </message>
    <message>
        <source>設定を保存できませんでした
%1</source>
        <translation>The settings could not be saved
%1</translation>
    </message>
    <message>
        <source>前の着地へ (←、一時停止中)</source>
        <translation>Back to the previous landing (Left arrow, while paused)</translation>
    </message>
    <message>
        <source>一時停止・再開 (P)</source>
        <translation>Pause or go on (P)</translation>
    </message>
    <message>
        <source>次の着地へ (→、一時停止中)</source>
        <translation>On to the next landing (Right arrow, while paused)</translation>
    </message>
    <message>
        <source>再生の速さ (1, 2, 4)</source>
        <translation>Replay speed (1, 2, 4)</translation>
    </message>
    <message>
        <source>再生を終える (S、Esc)</source>
        <translation>End the replay (S, Escape)</translation>
    </message>
    <message>
        <source> (一時停止)</source>
        <translation> (paused)</translation>
    </message>
    <message>
        <source>再生終了</source>
        <translation>Replay finished</translation>
    </message>
    <message>
        <source>この画面には収まりません</source>
        <translation>Does not fit this screen</translation>
    </message>
    <message>
        <source>キー割り当て(&amp;K)...</source>
        <translation>&amp;Key Bindings...</translation>
    </message>
    <message>
        <source>キー割り当てを保存できませんでした。
%1</source>
        <translation>The key bindings could not be saved.
%1</translation>
    </message>
</context>
<context>
    <name>tumbix::Page</name>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>設定等</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>消し</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>総数</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>落とす</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>各種設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>記録を開く</source>
        <translation>Open a record</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>再生中</source>
        <translation>Replaying</translation>
    </message>
    <message>
        <source>再生終了</source>
        <translation>Replay finished</translation>
    </message>
    <message>
        <source>再生中止</source>
        <translation>Replay stopped</translation>
    </message>
    <message>
        <source>記録を再生できません</source>
        <translation>Cannot replay the record</translation>
    </message>
    <message>
        <source>記録を保存できません</source>
        <translation>Cannot save the record</translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>リンクをコピーしました</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>リンクをコピーできません</source>
        <translation>Cannot copy the link</translation>
    </message>
    <message>
        <source>今日のゲーム</source>
        <translation>Daily game</translation>
    </message>
    <message>
        <source>今日のゲームの結果になりました</source>
        <translation>This is your result of today&apos;s daily game</translation>
    </message>
    <message>
        <source>今日のゲームの練習でした（結果は最初の１回）</source>
        <translation>Practice: only the day&apos;s first daily game counts as its result</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>最長連鎖</source>
        <translation>Longest chain</translation>
    </message>
    <message>
        <source>練習の最高</source>
        <translation>Best practice</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice games</translation>
    </message>
    <message>
        <source>連続 %1 日</source>
        <translation>Streak: %1 days</translation>
    </message>
    <message>
        <source>Tumbix 今日のゲーム %1</source>
        <translation>Tumbix daily %1</translation>
    </message>
    <message>
        <source>結果をコピー</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>結果をコピーしました</source>
        <translation>Copied the result</translation>
    </message>
</context>
<context>
    <name>tumbix::RecordKeeper</name>
    <message>
        <source>このゲームの記録を残せませんでした。得点はハイスコアに入りましたが、再生はできません。
%1</source>
        <translation>The record of this game could not be kept. Its score entered the high-score table, without a replay.
%1</translation>
    </message>
    <message>
        <source>このゲームの記録を残せませんでした。
%1</source>
        <translation>The record of this game could not be kept.
%1</translation>
    </message>
</context>
<context>
    <name>tumbix::SettingsDialog</name>
    <message>
        <source>速く落とす</source>
        <translation>Soft drop</translation>
    </message>
    <message>
        <source>一気に落とす</source>
        <translation>Hard drop</translation>
    </message>
    <message>
        <source>上回転</source>
        <translation>Rotate up</translation>
    </message>
    <message>
        <source>下回転</source>
        <translation>Rotate down</translation>
    </message>
    <message>
        <source>使わない</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>各種設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>存在しないファイルです</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>左移動</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>右移動</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>拡張</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>キー1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>キー2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>Waveファイル (*.wav)</source>
        <translation>Wave files (*.wav)</translation>
    </message>
    <message>
        <source>次の駒を表示する</source>
        <translation>Show the next piece</translation>
    </message>
    <message>
        <source>爆弾を出す</source>
        <translation>Use bombs</translation>
    </message>
    <message>
        <source>分の1の確率で爆弾</source>
        <translation>pieces per bomb</translation>
    </message>
    <message>
        <source>駒のデザイン</source>
        <translation>Piece design</translation>
    </message>
    <message>
        <source>くだもの</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>ブロック</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>ゲーム領域の大きさ</source>
        <translation>Size of the well</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>H</translation>
    </message>
    <message>
        <source>横</source>
        <translation>W</translation>
    </message>
    <message>
        <source>連鎖時の待ち時間</source>
        <translation>Pause in a chain</translation>
    </message>
    <message>
        <source>サウンドを鳴らす</source>
        <translation>Play sounds</translation>
    </message>
    <message>
        <source>消し</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>爆破</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>接地</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>標準のサウンドに戻す</source>
        <translation>Use built-in sounds</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>テンキー ８</source>
        <translation>Keypad 8</translation>
    </message>
    <message>
        <source>テンキー ５</source>
        <translation>Keypad 5</translation>
    </message>
    <message>
        <source>テンキー ２</source>
        <translation>Keypad 2</translation>
    </message>
    <message>
        <source>テンキー ０</source>
        <translation>Keypad 0</translation>
    </message>
    <message>
        <source>テンキー ４</source>
        <translation>Keypad 4</translation>
    </message>
    <message>
        <source>テンキー ６</source>
        <translation>Keypad 6</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tumbix::VolumeDialog</name>
    <message>
        <source>音量</source>
        <translation>Sound Volume</translation>
    </message>
    <message>
        <source>効果音の大きさ(&amp;V):</source>
        <translation>Sound &amp;volume:</translation>
    </message>
    <message>
        <source>試聴(&amp;T)</source>
        <translation>&amp;Try</translation>
    </message>
</context>
</TS>
