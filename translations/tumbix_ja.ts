<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>StringTable</name>
    <message>
        <source>timeSetEvent関数の戻り値が０です。タイマ・イベントＩＤを取得できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalの値がタイマ・デバイスの能力を超えています&#x3000;（%d ～ %d）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolutionの値がタイマ・デバイスの能力を超えています&#x3000;（%d ～ %d）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolutionの値がIntervalの値を超えています&#x3000;（%d）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Tumbix Ver 1.24<byte value="xd"/>
<byte value="xd"/>
      Copyright (C) Kelpor<byte value="xd"/>
<byte value="xd"/>
  ご意見、ご感想をお聞かせください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::CenteredMessageDlg</name>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::DailyView</name>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最長連鎖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習の最高得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その最長連鎖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習回数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連続 %1 日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲームの結果になりました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲームの練習でした（結果は最初の１回）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::HelpWindow</name>
    <message>
        <source>Tumbix ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::HighScoreWindow</name>
    <message>
        <source>順位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>総数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爆弾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検証</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>済</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未検証</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出し...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF に書き出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF 画像 (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF に書き出しました
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF に書き出せません
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF に書き出しています...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクを作れません
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代わりに記録のファイルをコピーしました
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumbix %1
得点 %2  最長連鎖 %3
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumbix 今日のゲーム %1
得点 %2  最長連鎖 %3
%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::KeyBindingDialog</name>
    <message>
        <source>キー割り当て</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パッド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の割り当て</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて既定に戻す(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左へ移動(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右へ移動(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1段落とす(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一番下まで落とす(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上回転(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下回転(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始・再開(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>押してからパッドのボタンを押すと割り当てます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>押してからキーを押すと割り当てます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボタンを押してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>割り当てるパッドのボタンを押してください。Esc で取り消します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>割り当てるキーを押してください。Esc で取り消します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift、Ctrl、Alt などは単独では割り当てられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl、Alt、Meta と一緒に押したキーは割り当てられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 はヘルプのキーなので割り当てられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このキーは割り当てられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」が「%2」と「%3」の両方に割り当てられています。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::KeyBindings</name>
    <message>
        <source>ボタン %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::MainWindow</name>
    <message>
        <source>開始(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲーム(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハイスコア(&amp;H)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定等(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示の大きさ(&amp;Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キーリピート(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームのリピート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デスクトップのリピート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リピートまで(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リピート間隔(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>システムに従う(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>総数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面中央へ移動(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録を再生できません
%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記号を表示(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量(&amp;V)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定を保存できませんでした
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の着地へ (←、一時停止中)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一時停止・再開 (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の着地へ (→、一時停止中)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生の速さ (1, 2, 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生を終える (S、Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (一時停止)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この画面には収まりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー割り当て(&amp;K)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー割り当てを保存できませんでした。
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::Page</name>
    <message>
        <source>ゲーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>総数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>落とす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各種設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録を開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録を再生できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録を保存できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクをコピーしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクをコピーできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲームの結果になりました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のゲームの練習でした（結果は最初の１回）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最長連鎖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習の最高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連続 %1 日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumbix 今日のゲーム %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果をコピーしました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::RecordKeeper</name>
    <message>
        <source>このゲームの記録を残せませんでした。得点はハイスコアに入りましたが、再生はできません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このゲームの記録を残せませんでした。
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::SettingsDialog</name>
    <message>
        <source>速く落とす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一気に落とす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使わない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各種設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在しないファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡張</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveファイル (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の駒を表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爆弾を出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分の1の確率で爆弾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>駒のデザイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>くだもの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲーム領域の大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連鎖時の待ち時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サウンドを鳴らす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爆破</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標準のサウンドに戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スペース</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テンキー ８</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テンキー ５</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テンキー ２</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テンキー ０</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テンキー ４</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テンキー ６</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tumbix::VolumeDialog</name>
    <message>
        <source>音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>効果音の大きさ(&amp;V):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試聴(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
