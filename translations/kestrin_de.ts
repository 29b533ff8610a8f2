<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Your streak has started!</source>
        <translation>Deine Serie hat begonnen!</translation>
    </message>
    <message>
        <source>Post more than feels comfortable</source>
        <translation>Poste mehr, als sich bequem anfühlt</translation>
    </message>
    <message>
        <source>When you only post when you can, growth stalls. And it&apos;s tempting to blame the algorithm, your niche or the quality of your content.</source>
        <translation>Wenn du nur postest, wenn es gerade passt, stockt dein Wachstum. Und es ist verlockend, die Schuld beim Algorithmus, deiner Nische oder der Qualität deiner Inhalte zu suchen.</translation>
    </message>
    <message>
        <source>The accounts bigger than yours are usually bigger for a simpler reason: they post more often, and they&apos;ve kept at it for longer.</source>
        <translation>Accounts, die größer sind als deiner, sind meist aus einem einfacheren Grund größer: Sie posten öfter, und sie bleiben schon länger dran.</translation>
    </message>
    <message>
        <source>Platforms don&apos;t put a cap on you. They want as much good content as you&apos;ll give them, and every new post is shown to new people, not the same ones. The only real limit is how many good posts you can make.</source>
        <translation>Plattformen setzen dir keine Obergrenze. Sie wollen so viele gute Inhalte, wie du ihnen gibst, und jeder neue Beitrag wird neuen Leuten gezeigt, nicht immer denselben. Die einzige echte Grenze ist, wie viele gute Beiträge du schaffst.</translation>
    </message>
    <message>
        <source>You can&apos;t max out a platform. The only thing you can max out is the number of good posts you can make.</source>
        <translation>Eine Plattform kannst du nicht ausreizen. Ausreizen kannst du nur die Zahl guter Beiträge, die du schaffst.</translation>
    </message>
    <message>
        <source>Count how many posts you published last week, then count how many the biggest account in your space published. For the next 30 days, add one more post a day. If you run out of good ideas before you run out of time, you&apos;ve found your real constraint.</source>
        <translation>Zähl, wie viele Beiträge du letzte Woche veröffentlicht hast, und dann, wie viele der größte Account in deinem Bereich veröffentlicht hat. Poste in den nächsten 30 Tagen jeden Tag einen Beitrag mehr. Gehen dir die guten Ideen aus, bevor dir die Zeit ausgeht, hast du deine echte Grenze gefunden.</translation>
    </message>
    <message>
        <source>A note for you</source>
        <translation>Eine Notiz für dich</translation>
    </message>
    <message>
        <source>Click to read</source>
        <translation>Zum Lesen klicken</translation>
    </message>
    <message>
        <source>Your challenge</source>
        <translation>Deine Challenge</translation>
    </message>
    <message>
        <source>Inspired by %@. Written in our own words.</source>
        <translation>Inspiriert von %@. In unseren eigenen Worten erzählt.</translation>
    </message>
    <message>
        <source>Got it, let&apos;s post more</source>
        <translation>Alles klar, ich poste mehr</translation>
    </message>
    <message>
        <source>Read the note</source>
        <translation>Notiz lesen</translation>
    </message>
    <message>
        <source>Saved review · %@</source>
        <translation>Gespeichertes Feedback · %@</translation>
    </message>
    <message>
        <source>Your draft changed since this review</source>
        <translation>Dein Entwurf hat sich seit diesem Feedback geändert</translation>
    </message>
    <message>
        <source>Your post is ready. Publish it to keep your streak.</source>
        <translation>Dein Beitrag ist fertig. Veröffentliche ihn, um deine Serie zu halten.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Ready to post</source>
        <translation>Bereit zum Posten</translation>
    </message>
    <message>
        <source>Mark as ready</source>
        <translation>Als fertig markieren</translation>
    </message>
    <message>
        <source>Marked as ready. Click to keep editing.</source>
        <translation>Als fertig markiert. Klick, um weiterzubearbeiten.</translation>
    </message>
    <message>
        <source>Happy with this draft? Mark it as ready to post.</source>
        <translation>Zufrieden mit diesem Entwurf? Markiere ihn als bereit zum Posten.</translation>
    </message>
    <message>
        <source>Publish your ready post</source>
        <translation>Veröffentliche deinen fertigen Beitrag</translation>
    </message>
    <message>
        <source>Your post is ready. Just hit publish! 🚀</source>
        <translation>Dein Beitrag ist fertig. Jetzt nur noch veröffentlichen! 🚀</translation>
    </message>
    <message>
        <source>It&apos;s ready! One click and it&apos;s live.</source>
        <translation>Alles fertig! Ein Klick, und er ist live.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Scoring your draft…</source>
        <translation>Dein Entwurf wird bewertet…</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t score this draft.</source>
        <translation>Der Coach konnte diesen Entwurf nicht bewerten.</translation>
    </message>
    <message>
        <source>Voice match</source>
        <translation>Passt zum Stil</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Conversational</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Funny</source>
        <translation>Humorvoll</translation>
    </message>
    <message>
        <source>Engaging</source>
        <translation>Mitreißend</translation>
    </message>
    <message>
        <source>Storyteller</source>
        <translation>Erzählerisch</translation>
    </message>
    <message>
        <source>Inspiring</source>
        <translation>Inspirierend</translation>
    </message>
    <message>
        <source>Credible, clear and polished. Insights and expertise.</source>
        <translation>Glaubwürdig, klar und ausgefeilt. Einblicke und Expertise.</translation>
    </message>
    <message>
        <source>Like talking to a friend. Warm, simple, human.</source>
        <translation>Wie ein Gespräch unter Freunden. Herzlich, einfach, menschlich.</translation>
    </message>
    <message>
        <source>Witty and playful. Makes people smile, then think.</source>
        <translation>Witzig und verspielt. Bringt Leute zum Lächeln, dann zum Nachdenken.</translation>
    </message>
    <message>
        <source>Built to spark comments and shares.</source>
        <translation>Gemacht, um Kommentare und Shares auszulösen.</translation>
    </message>
    <message>
        <source>Personal stories with a lesson at the end.</source>
        <translation>Persönliche Geschichten mit einer Lektion am Ende.</translation>
    </message>
    <message>
        <source>Uplifting and motivating. Moves people to act.</source>
        <translation>Ermutigend und motivierend. Bringt Leute ins Handeln.</translation>
    </message>
    <message>
        <source>Your voice</source>
        <translation>Dein Stil</translation>
    </message>
    <message>
        <source>The AI coach judges your drafts against this voice. You can change it for a single draft in the coach panel.</source>
        <translation>Der KI-Coach bewertet deine Entwürfe anhand dieses Stils. Für einen einzelnen Entwurf kannst du ihn im Coach-Bereich ändern.</translation>
    </message>
    <message>
        <source>What&apos;s your voice?</source>
        <translation>Was ist dein Stil?</translation>
    </message>
    <message>
        <source>How do you want to sound on LinkedIn? Your AI coach will judge every draft against this voice, and talk to you in the same tone.</source>
        <translation>Wie möchtest du auf LinkedIn klingen? Dein KI-Coach bewertet jeden Entwurf anhand dieses Stils und spricht auch im selben Ton mit dir.</translation>
    </message>
    <message>
        <source>Voice for this draft</source>
        <translation>Stil für diesen Entwurf</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Voice: %@</source>
        <translation>Stil: %@</translation>
    </message>
    <message>
        <source>The coach gives feedback for this voice. Start a new review after changing it.</source>
        <translation>Der Coach gibt Feedback für diesen Stil. Starte nach einer Änderung ein neues Feedback.</translation>
    </message>
    <message>
        <source>New review</source>
        <translation>Neues Feedback</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through. Your draft never leaves this computer.</source>
        <translation>Hol dir ehrliches, konkretes Feedback zu Hook, Aufbau und Call-to-Action. Dann antworte, um es durchzusprechen. Dein Entwurf verlässt nie diesen Computer.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach…</translation>
    </message>
    <message>
        <source>Why do you say that?</source>
        <translation>Warum sagst du das?</translation>
    </message>
    <message>
        <source>Which fix should I do first?</source>
        <translation>Was soll ich zuerst verbessern?</translation>
    </message>
    <message>
        <source>What&apos;s the strongest part?</source>
        <translation>Was ist der stärkste Teil?</translation>
    </message>
    <message>
        <source>Reply to your coach…</source>
        <translation>Antworte deinem Coach…</translation>
    </message>
    <message>
        <source>The coach discusses and guides. It won&apos;t write your post for you.</source>
        <translation>Der Coach bespricht und begleitet. Deinen Beitrag schreibt er nicht für dich.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remove translation</source>
        <translation>Übersetzung entfernen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Write in your language, then let the AI coach translate your draft</source>
        <translation>Schreib in deiner Sprache und lass den KI-Coach deinen Entwurf übersetzen</translation>
    </message>
    <message>
        <source>Translated by your AI coach, privately on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Übersetzt von deinem KI-Coach, privat auf diesem Computer. Lies es vor dem Posten einmal durch, damit es noch nach dir klingt.</translation>
    </message>
    <message>
        <source>Translation uses your AI coach. Activate it once and it works offline from then on.</source>
        <translation>Die Übersetzung nutzt deinen KI-Coach. Aktiviere ihn einmal, danach funktioniert sie auch offline.</translation>
    </message>
    <message>
        <source>Translate again</source>
        <translation>Erneut übersetzen</translation>
    </message>
    <message>
        <source>Translate: write in your own language and the coach translates your draft.</source>
        <translation>Übersetzen: Schreib in deiner eigenen Sprache, und der Coach übersetzt deinen Entwurf.</translation>
    </message>
    <message>
        <source>Translate this draft to…</source>
        <translation>Diesen Entwurf übersetzen in…</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Write in your language, then translate your draft</source>
        <translation>Schreib in deiner Sprache und übersetze dann deinen Entwurf</translation>
    </message>
    <message>
        <source>Translate to %@</source>
        <translation>In %@ übersetzen</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Dein Entwurf</translation>
    </message>
    <message>
        <source>Translated on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Auf diesem Computer übersetzt. Lies es vor dem Posten einmal durch, damit es noch nach dir klingt.</translation>
    </message>
    <message>
        <source>Save as new draft</source>
        <translation>Als neuen Entwurf speichern</translation>
    </message>
    <message>
        <source>Replace draft</source>
        <translation>Entwurf ersetzen</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Wird übersetzt…</translation>
    </message>
    <message>
        <source>Couldn&apos;t translate this draft. If your system asked to download a language, try again after it finishes.</source>
        <translation>Dieser Entwurf konnte nicht übersetzt werden. Falls dein System angeboten hat, eine Sprache herunterzuladen, versuch es nach dem Download noch einmal.</translation>
    </message>
    <message>
        <source>Meet your AI coach (optional)</source>
        <translation>Das ist dein KI-Coach (optional)</translation>
    </message>
    <message>
        <source>When a draft is ready, the coach reads it and tells you what works, what to fix and how to make your hook stronger.</source>
        <translation>Wenn ein Entwurf fertig ist, liest der Coach ihn und sagt dir, was funktioniert, was du verbessern kannst und wie dein Hook stärker wird.</translation>
    </message>
    <message>
        <source>**It never writes for you.** The coach only reviews and gives feedback. Every word of your post stays yours.</source>
        <translation>**Er schreibt nie für dich.** Der Coach prüft nur und gibt Feedback. Jedes Wort deines Beitrags bleibt deins.</translation>
    </message>
    <message>
        <source>**Free and private.** It runs on your computer. Your drafts never leave it.</source>
        <translation>**Kostenlos und privat.** Er läuft auf deinem Computer. Deine Entwürfe verlassen ihn nie.</translation>
    </message>
    <message>
        <source>**Your choice.** Activate it now, later from **AI Coach** in the sidebar, or never. Kestrin works great without it.</source>
        <translation>**Du entscheidest.** Aktiviere ihn jetzt, später über **KI-Coach** in der Seitenleiste oder nie. Kestrin funktioniert auch ohne ihn super.</translation>
    </message>
    <message>
        <source>Downloading in the background (%d%%). You can keep going.</source>
        <translation>Download läuft im Hintergrund (%d%%). Du kannst einfach weitermachen.</translation>
    </message>
    <message>
        <source>Activate now (%@)</source>
        <translation>Jetzt aktivieren (%@)</translation>
    </message>
    <message>
        <source>Not interested? Just tap Next.</source>
        <translation>Kein Interesse? Klick einfach auf „Weiter“.</translation>
    </message>
    <message>
        <source>Keep your streak alive. One post today.</source>
        <translation>Halte deine Serie am Leben. Ein Beitrag heute.</translation>
    </message>
    <message>
        <source>What works</source>
        <translation>Was funktioniert</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Clarity &amp; structure</source>
        <translation>Klarheit &amp; Aufbau</translation>
    </message>
    <message>
        <source>Length &amp; formatting</source>
        <translation>Länge &amp; Formatierung</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Call-to-Action</translation>
    </message>
    <message>
        <source>Top 3 fixes</source>
        <translation>Top 3 Verbesserungen</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>KI-Coach</translation>
    </message>
    <message>
        <source>Review my draft</source>
        <translation>Meinen Entwurf prüfen</translation>
    </message>
    <message>
        <source>Review again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Starting your coach…</source>
        <translation>Dein Coach startet…</translation>
    </message>
    <message>
        <source>Reading your draft…</source>
        <translation>Dein Entwurf wird gelesen…</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Your draft never leaves this computer.</source>
        <translation>Hol dir ehrliches, konkretes Feedback zu Hook, Aufbau und Call-to-Action. Dein Entwurf verlässt nie diesen Computer.</translation>
    </message>
    <message>
        <source>Coach: %@ · running on this computer</source>
        <translation>Coach: %@ · läuft auf diesem Computer</translation>
    </message>
    <message>
        <source>Get feedback before you post</source>
        <translation>Hol dir Feedback, bevor du postest</translation>
    </message>
    <message>
        <source>A free AI coach that reviews your drafts. It runs privately on your computer, so your writing never leaves it.</source>
        <translation>Ein kostenloser KI-Coach, der deine Entwürfe prüft. Er läuft privat auf deinem Computer, deine Texte verlassen ihn also nie.</translation>
    </message>
    <message>
        <source>Downloading your coach… %d%%</source>
        <translation>Dein Coach wird heruntergeladen… %d%%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your coach is ready</source>
        <translation>Dein Coach ist bereit</translation>
    </message>
    <message>
        <source>Activate AI coach (%@)</source>
        <translation>KI-Coach aktivieren (%@)</translation>
    </message>
    <message>
        <source>One-time download · free</source>
        <translation>Einmaliger Download · kostenlos</translation>
    </message>
    <message>
        <source>Your AI writing coach</source>
        <translation>Dein KI-Schreibcoach</translation>
    </message>
    <message>
        <source>Before you publish, the coach reviews your hook, structure, length and call to action, and gives you 3 concrete fixes. It never rewrites your post.</source>
        <translation>Bevor du veröffentlichst, prüft der Coach Hook, Aufbau, Länge und Call-to-Action und gibt dir 3 konkrete Verbesserungen. Deinen Beitrag schreibt er nie um.</translation>
    </message>
    <message>
        <source>Using the Qwen 3.5 model already installed on this computer (%@).</source>
        <translation>Verwendet das Modell Qwen 3.5, das bereits auf diesem Computer installiert ist (%@).</translation>
    </message>
    <message>
        <source>Model: %@ · stored privately in Kestrin.</source>
        <translation>Modell: %@ · privat in Kestrin gespeichert.</translation>
    </message>
    <message>
        <source>Review my latest draft</source>
        <translation>Meinen neuesten Entwurf prüfen</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Modell entfernen</translation>
    </message>
    <message>
        <source>Private: the model runs on your computer. Your drafts are never uploaded.</source>
        <translation>Privat: Das Modell läuft auf deinem Computer. Deine Entwürfe werden nie hochgeladen.</translation>
    </message>
    <message>
        <source>Free: no account, no API key, no subscription.</source>
        <translation>Kostenlos: kein Konto, kein API-Schlüssel, kein Abo.</translation>
    </message>
    <message>
        <source>Works offline once it&apos;s downloaded.</source>
        <translation>Funktioniert nach dem Download auch offline.</translation>
    </message>
    <message>
        <source>Powered by Qwen 3.5, an open model (Apache 2.0).</source>
        <translation>Basiert auf Qwen 3.5, einem offenen Modell (Apache 2.0).</translation>
    </message>
    <message>
        <source>Open-source licenses</source>
        <translation>Open-Source-Lizenzen</translation>
    </message>
    <message>
        <source>Get feedback on this draft</source>
        <translation>Feedback zu diesem Entwurf</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Your coach is ready. Get feedback on today&apos;s draft before you post.</source>
        <translation>Dein Coach ist bereit. Hol dir Feedback zum heutigen Entwurf, bevor du postest.</translation>
    </message>
    <message>
        <source>Review today&apos;s draft</source>
        <translation>Heutigen Entwurf prüfen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>The coach engine didn&apos;t start.</source>
        <translation>Die Coach-Engine ist nicht gestartet.</translation>
    </message>
    <message>
        <source>Not enough free disk space. The coach needs about %@.</source>
        <translation>Nicht genug freier Speicherplatz. Der Coach braucht etwa %@.</translation>
    </message>
    <message>
        <source>Activate the AI coach first.</source>
        <translation>Aktiviere zuerst den KI-Coach.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>Play calm music while you write</source>
        <translation>Beim Schreiben ruhige Musik abspielen</translation>
    </message>
    <message>
        <source>Write in focus mode</source>
        <translation>Im Fokusmodus schreiben</translation>
    </message>
    <message>
        <source>Full screen, no distractions, with calm music</source>
        <translation>Vollbild, keine Ablenkung, mit ruhiger Musik</translation>
    </message>
    <message>
        <source>Compose</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Focus music</source>
        <translation>Fokusmusik</translation>
    </message>
    <message>
        <source>Stop music</source>
        <translation>Musik stoppen</translation>
    </message>
    <message>
        <source>Exit focus</source>
        <translation>Fokus beenden</translation>
    </message>
    <message>
        <source>Exit focus (Esc)</source>
        <translation>Fokus beenden (Esc)</translation>
    </message>
    <message>
        <source>Focus mode (Ctrl+Shift+F)</source>
        <translation>Fokusmodus (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Lo-fi Study</source>
        <translation>Lo-fi zum Lernen</translation>
    </message>
    <message>
        <source>Piano Rain</source>
        <translation>Klavierregen</translation>
    </message>
    <message>
        <source>Deep Focus</source>
        <translation>Tiefer Fokus</translation>
    </message>
    <message>
        <source>Café Jazz</source>
        <translation>Café-Jazz</translation>
    </message>
    <message>
        <source>Forest Morning</source>
        <translation>Waldmorgen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Love it</source>
        <translation>Lob</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>What would make Kestrin better for you?</source>
        <translation>Was würde Kestrin für dich besser machen?</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Was ist passiert, und was hast du erwartet?</translation>
    </message>
    <message>
        <source>What do you like most about Kestrin?</source>
        <translation>Was gefällt dir an Kestrin am meisten?</translation>
    </message>
    <message>
        <source>Tell me anything.</source>
        <translation>Erzähl mir alles.</translation>
    </message>
    <message>
        <source>Your message is copied, then LinkedIn opens so you can send it to me.</source>
        <translation>Deine Nachricht wird kopiert, dann öffnet sich LinkedIn, damit du sie mir schicken kannst.</translation>
    </message>
    <message>
        <source>Send on LinkedIn</source>
        <translation>Über LinkedIn senden</translation>
    </message>
    <message>
        <source>Tell me what you think</source>
        <translation>Sag mir, was du denkst</translation>
    </message>
    <message>
        <source>I&apos;m %@, I made Kestrin, and I read every message. Your ideas decide what comes in the next version.</source>
        <translation>Ich bin %@, ich habe Kestrin gemacht, und ich lese jede Nachricht. Deine Ideen bestimmen, was in die nächste Version kommt.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Fast geschafft</translation>
    </message>
    <message>
        <source>Your message is on the clipboard.</source>
        <translation>Deine Nachricht ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>On my LinkedIn profile, click **Message**.</source>
        <translation>Klick auf meinem LinkedIn-Profil auf **Nachricht**.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** and hit send. Thank you!</source>
        <translation>Füge sie mit **Ctrl+V** ein und sende sie ab. Danke!</translation>
    </message>
    <message>
        <source>Don&apos;t see a Message button? Click **Connect**, add a note and paste your message there.</source>
        <translation>Kein Nachricht-Button zu sehen? Klick auf **Vernetzen**, füge eine Notiz hinzu und füge deine Nachricht dort ein.</translation>
    </message>
    <message>
        <source>Open LinkedIn again</source>
        <translation>LinkedIn erneut öffnen</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>Hi %@! Feedback on Kestrin</source>
        <translation>Hi %@! Feedback zu Kestrin</translation>
    </message>
    <message>
        <source>Keep your %d-day streak alive. One post today.</source>
        <translation>Halte deine %d-Tage-Serie am Leben. Ein Beitrag heute.</translation>
    </message>
    <message>
        <source>%d of %d · 1 day left</source>
        <translation>%d von %d · noch 1 Tag</translation>
    </message>
    <message>
        <source>%d of %d · %d days left</source>
        <translation>%d von %d · noch %d Tage</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>posts</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>weeks in a row</source>
        <translation>Wochen in Folge</translation>
    </message>
    <message>
        <source>of 2 saved</source>
        <translation>von 2 gesammelt</translation>
    </message>
    <message>
        <source>days publishing</source>
        <translation>Tage veröffentlicht</translation>
    </message>
    <message>
        <source>days writing</source>
        <translation>Tage geschrieben</translation>
    </message>
    <message>
        <source>%d-day streak</source>
        <translation>%d-Tage-Serie</translation>
    </message>
    <message>
        <source>Level %d · %@</source>
        <translation>Level %d · %@</translation>
    </message>
    <message>
        <source>Today&apos;s goal done</source>
        <translation>Tagesziel erreicht</translation>
    </message>
    <message>
        <source>Today: %@</source>
        <translation>Heute: %@</translation>
    </message>
    <message>
        <source>Open Kestrin</source>
        <translation>Kestrin öffnen</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>Capture Idea</source>
        <translation>Idee festhalten</translation>
    </message>
    <message>
        <source>Snooze Bubble 30 min (%d left)</source>
        <translation>Bubble 30 Min. pausieren (noch %d)</translation>
    </message>
    <message>
        <source>No Snoozes Left Today</source>
        <translation>Heute keine Pausen mehr übrig</translation>
    </message>
    <message>
        <source>Get update news: follow %@ on LinkedIn</source>
        <translation>Update-News: Folge %@ auf LinkedIn</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Willkommenstour</translation>
    </message>
    <message>
        <source>Quit Kestrin</source>
        <translation>Kestrin beenden</translation>
    </message>
    <message>
        <source>Don&apos;t let %d days fall… 🥺</source>
        <translation>Lass %d Tage nicht verfallen… 🥺</translation>
    </message>
    <message>
        <source>Even three lines count. Please?</source>
        <translation>Selbst drei Zeilen zählen. Bitte?</translation>
    </message>
    <message>
        <source>Last call for today ✈️</source>
        <translation>Letzter Aufruf für heute ✈️</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk!</source>
        <translation>Deine %d-Tage-Serie ist in Gefahr!</translation>
    </message>
    <message>
        <source>Tick tock… still time to ship.</source>
        <translation>Tick, tack… noch Zeit zum Veröffentlichen.</translation>
    </message>
    <message>
        <source>Quick post before bed?</source>
        <translation>Schnell noch ein Beitrag vor dem Schlafen?</translation>
    </message>
    <message>
        <source>Still time to ship today!</source>
        <translation>Heute ist noch Zeit zum Veröffentlichen!</translation>
    </message>
    <message>
        <source>Tick tock… quick post?</source>
        <translation>Tick, tack… schnell ein Beitrag?</translation>
    </message>
    <message numerus="yes">
        <source>%d more words. You&apos;ve got this!</source>
        <translation>
            <numerusform>Noch %d Wort. Du schaffst das!</numerusform>
            <numerusform>Noch %d Wörter. Du schaffst das!</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Let&apos;s finish it!</source>
        <translation>Dein Entwurf ist schon warm. Mach ihn fertig!</translation>
    </message>
    <message>
        <source>So close. Hit publish!</source>
        <translation>So nah dran. Jetzt veröffentlichen!</translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Ship it!</source>
        <translation>Dein Entwurf ist schon warm. Raus damit!</translation>
    </message>
    <message>
        <source>Publish today to hit %d this week!</source>
        <translation>Veröffentliche heute, um diese Woche auf %d zu kommen!</translation>
    </message>
    <message>
        <source>Your week needs one more post!</source>
        <translation>Deiner Woche fehlt noch ein Beitrag!</translation>
    </message>
    <message>
        <source>Ready to ship today&apos;s post?</source>
        <translation>Bereit, den heutigen Beitrag zu veröffentlichen?</translation>
    </message>
    <message>
        <source>One post. That&apos;s it. Let&apos;s go!</source>
        <translation>Ein Beitrag. Mehr nicht. Los geht’s!</translation>
    </message>
    <message>
        <source>Got 15 minutes? Let&apos;s write.</source>
        <translation>15 Minuten Zeit? Lass uns schreiben.</translation>
    </message>
    <message>
        <source>Just %d words today. Easy!</source>
        <translation>Heute nur %d Wörter. Ganz leicht!</translation>
    </message>
    <message>
        <source>Today&apos;s prompt is a good one…</source>
        <translation>Der heutige Impuls ist ein guter…</translation>
    </message>
    <message>
        <source>Got 10 minutes? Let&apos;s write.</source>
        <translation>10 Minuten Zeit? Lass uns schreiben.</translation>
    </message>
    <message>
        <source>30 min (%d left)</source>
        <translation>30 Min. (noch %d)</translation>
    </message>
    <message>
        <source>No snoozes left</source>
        <translation>Keine Pausen mehr übrig</translation>
    </message>
    <message>
        <source>+%d XP</source>
        <translation>+%d XP</translation>
    </message>
    <message>
        <source>You earned a streak freeze</source>
        <translation>Du hast einen Serien-Joker verdient</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Weiter so</translation>
    </message>
    <message>
        <source>Shipped! 🚀</source>
        <translation>Veröffentlicht! 🚀</translation>
    </message>
    <message>
        <source>Goal done for today!</source>
        <translation>Tagesziel erreicht!</translation>
    </message>
    <message numerus="yes">
        <source>%d words</source>
        <translation>
            <numerusform>%d Wort</numerusform>
            <numerusform>%d Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>New draft (Ctrl+N)</source>
        <translation>Neuer Entwurf (Ctrl+N)</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Level %d</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>%d / %d XP to level %d</source>
        <translation>%d / %d XP bis Level %d</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Ideen</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Entwürfe</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Guten Tag</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Guten Abend</translation>
    </message>
    <message>
        <source>You shipped today. Enjoy the rest of your day.</source>
        <translation>Du hast heute veröffentlicht. Genieß den Rest deines Tages.</translation>
    </message>
    <message>
        <source>Writing goal done. Nice work.</source>
        <translation>Schreibziel erreicht. Gute Arbeit.</translation>
    </message>
    <message numerus="yes">
        <source>Publish today to hit %d posts this week.</source>
        <translation>
            <numerusform>Veröffentliche heute, um diese Woche auf %d Beitrag zu kommen.</numerusform>
            <numerusform>Veröffentliche heute, um diese Woche auf %d Beiträge zu kommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>One post today starts your streak.</source>
        <translation>Ein Beitrag heute startet deine Serie.</translation>
    </message>
    <message numerus="yes">
        <source>Write %d more words to keep your streak.</source>
        <translation>
            <numerusform>Schreib noch %d Wort, um deine Serie zu halten.</numerusform>
            <numerusform>Schreib noch %d Wörter, um deine Serie zu halten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Continue “%@”</source>
        <translation>„%@“ fortsetzen</translation>
    </message>
    <message>
        <source>Open your draft</source>
        <translation>Deinen Entwurf öffnen</translation>
    </message>
    <message>
        <source>Start today&apos;s post</source>
        <translation>Heutigen Beitrag beginnen</translation>
    </message>
    <message>
        <source>Today&apos;s goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Publish one post</source>
        <translation>Einen Beitrag veröffentlichen</translation>
    </message>
    <message>
        <source>Done. See you tomorrow!</source>
        <translation>Erledigt. Bis morgen!</translation>
    </message>
    <message>
        <source>Write it, preview it, ship it.</source>
        <translation>Schreiben, ansehen, veröffentlichen.</translation>
    </message>
    <message>
        <source>Write %d words</source>
        <translation>%d Wörter schreiben</translation>
    </message>
    <message>
        <source>%d written today</source>
        <translation>%d heute geschrieben</translation>
    </message>
    <message>
        <source>Publish %d× this week</source>
        <translation>Diese Woche %d× veröffentlichen</translation>
    </message>
    <message>
        <source>Publish today to stay on track</source>
        <translation>Veröffentliche heute, um auf Kurs zu bleiben</translation>
    </message>
    <message>
        <source>Today&apos;s prompt</source>
        <translation>Impuls des Tages</translation>
    </message>
    <message>
        <source>Another prompt</source>
        <translation>Anderer Impuls</translation>
    </message>
    <message>
        <source>Write about this</source>
        <translation>Darüber schreiben</translation>
    </message>
    <message>
        <source>Save as idea</source>
        <translation>Als Idee speichern</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Streak freezes: they protect your streak if you miss a day. Earn one every 7-day streak.</source>
        <translation>Serien-Joker: Sie schützen deine Serie, wenn du einen Tag verpasst. Für jede 7-Tage-Serie bekommst du einen.</translation>
    </message>
    <message>
        <source>Idea inbox</source>
        <translation>Ideen-Eingang</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I anywhere</source>
        <translation>Ctrl+Alt+I von überall</translation>
    </message>
    <message>
        <source>Jot an idea and press Return</source>
        <translation>Idee notieren und Enter drücken</translation>
    </message>
    <message>
        <source>No ideas yet. Capture them the moment they show up.</source>
        <translation>Noch keine Ideen. Halte sie fest, sobald sie auftauchen.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>New idea…</source>
        <translation>Neue Idee…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start a draft</source>
        <translation>Entwurf beginnen</translation>
    </message>
    <message>
        <source>Your idea inbox is empty</source>
        <translation>Dein Ideen-Eingang ist leer</translation>
    </message>
    <message>
        <source>No drafts yet</source>
        <translation>Noch keine Entwürfe</translation>
    </message>
    <message>
        <source>Nothing shipped yet</source>
        <translation>Noch nichts veröffentlicht</translation>
    </message>
    <message>
        <source>Press Ctrl+Alt+I from any app to capture an idea before it disappears.</source>
        <translation>Drück Ctrl+Alt+I in jeder App, um eine Idee festzuhalten, bevor sie verschwindet.</translation>
    </message>
    <message>
        <source>Every great post starts as a messy draft. Start one now.</source>
        <translation>Jeder großartige Beitrag beginnt als chaotischer Entwurf. Fang jetzt einen an.</translation>
    </message>
    <message>
        <source>Your first published post will land here. It&apos;s closer than you think.</source>
        <translation>Dein erster veröffentlichter Beitrag landet hier. Er ist näher, als du denkst.</translation>
    </message>
    <message>
        <source>Describe the idea…</source>
        <translation>Beschreib die Idee…</translation>
    </message>
    <message>
        <source>Start with a hook. The first line is all most people read.</source>
        <translation>Beginne mit einem Hook. Die erste Zeile ist alles, was die meisten lesen.</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B): Unicode bold that survives on LinkedIn</source>
        <translation>Fett (Ctrl+B): Unicode-Fettschrift, die auf LinkedIn erhalten bleibt</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Kursiv (Ctrl+I)</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+L)</source>
        <translation>Aufzählung (Ctrl+L)</translation>
    </message>
    <message>
        <source>Insert arrow</source>
        <translation>Pfeil einfügen</translation>
    </message>
    <message>
        <source>Emoji (Ctrl+;)</source>
        <translation>Emoji (Ctrl+;)</translation>
    </message>
    <message>
        <source>Show preview</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Move back to drafts</source>
        <translation>Zurück zu den Entwürfen</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Turn into draft  +10 XP</source>
        <translation>In Entwurf umwandeln  +10 XP</translation>
    </message>
    <message>
        <source>I posted it already</source>
        <translation>Ich habe ihn schon gepostet</translation>
    </message>
    <message>
        <source>Publish on LinkedIn</source>
        <translation>Auf LinkedIn veröffentlichen</translation>
    </message>
    <message>
        <source>Shipped %@</source>
        <translation>Veröffentlicht am %@</translation>
    </message>
    <message>
        <source>Open post</source>
        <translation>Beitrag öffnen</translation>
    </message>
    <message>
        <source>Did it go live?</source>
        <translation>Ist er live?</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Once it&apos;s live, come back and claim your XP.</source>
        <translation>Dein Beitrag ist in der Zwischenablage und LinkedIn öffnet sich. Ist das Feld leer, drück Ctrl+V. Sobald er live ist, komm zurück und hol dir deine XP.</translation>
    </message>
    <message>
        <source>Post link (optional)</source>
        <translation>Link zum Beitrag (optional)</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>It&apos;s live!</source>
        <translation>Er ist live!</translation>
    </message>
    <message>
        <source>Meet Kestrin</source>
        <translation>Das ist Kestrin</translation>
    </message>
    <message>
        <source>Writing a LinkedIn post isn&apos;t the hard part. Hitting **Publish** is. Kestrin is a notepad, a streak and a little paper plane that won&apos;t let you forget, so you actually show up, day after day.</source>
        <translation>Einen LinkedIn-Beitrag zu schreiben ist nicht das Schwierige. Auf **Veröffentlichen** zu klicken schon. Kestrin ist ein Notizblock, eine Serie und ein kleiner Papierflieger, der dich nicht vergessen lässt, damit du wirklich dranbleibst, Tag für Tag.</translation>
    </message>
    <message>
        <source>Ready to make posting a habit? It takes one minute to set up.</source>
        <translation>Bereit, das Posten zur Gewohnheit zu machen? Die Einrichtung dauert eine Minute.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert’s</translation>
    </message>
    <message>
        <source>**Capture** ideas the moment they show up with `Ctrl+Alt+I`, from any app.</source>
        <translation>**Halte** Ideen mit `Ctrl+Alt+I` fest, sobald sie auftauchen, aus jeder App.</translation>
    </message>
    <message>
        <source>**Write** in a calm editor with a live feed preview that shows where “…see more” cuts your hook.</source>
        <translation>**Schreib** in einem ruhigen Editor mit Live-Feed-Vorschau, die zeigt, wo „…mehr anzeigen“ deinen Hook abschneidet.</translation>
    </message>
    <message>
        <source>**Publish** in one click: Kestrin opens LinkedIn with your post ready to go.</source>
        <translation>**Veröffentliche** mit einem Klick: Kestrin öffnet LinkedIn mit deinem fertigen Beitrag.</translation>
    </message>
    <message>
        <source>**Level up**: earn XP, grow your streak, climb from Paper Plane to In Orbit.</source>
        <translation>**Steig auf**: Sammle XP, bau deine Serie aus und klettere vom Papierflieger bis in den Orbit.</translation>
    </message>
    <message>
        <source>Pick your pace</source>
        <translation>Wähle dein Tempo</translation>
    </message>
    <message>
        <source>Consistency beats intensity. Choose a goal you can keep for months, not days. You can change it anytime.</source>
        <translation>Beständigkeit schlägt Intensität. Wähle ein Ziel, das du Monate durchhältst, nicht nur Tage. Du kannst es jederzeit ändern.</translation>
    </message>
    <message>
        <source>I&apos;ll bug you (nicely)</source>
        <translation>Ich nerve dich (ganz lieb)</translation>
    </message>
    <message>
        <source>If today&apos;s goal isn&apos;t done, I&apos;ll float over your screen as a little bubble until it is. Click me to jump straight into your draft.</source>
        <translation>Wenn dein heutiges Ziel nicht erledigt ist, schwebe ich als kleine Bubble über deinem Bildschirm, bis es so weit ist. Klick mich an, und du landest direkt in deinem Entwurf.</translation>
    </message>
    <message>
        <source>Show the bubble</source>
        <translation>Bubble anzeigen</translation>
    </message>
    <message>
        <source>Bubble shows up after</source>
        <translation>Bubble erscheint ab</translation>
    </message>
    <message>
        <source>Morning post idea</source>
        <translation>Beitragsidee am Morgen</translation>
    </message>
    <message>
        <source>Streak-at-risk alert</source>
        <translation>Warnung bei gefährdeter Serie</translation>
    </message>
    <message>
        <source>Notifications on</source>
        <translation>Benachrichtigungen an</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message>
        <source>Open Kestrin at login</source>
        <translation>Kestrin beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Make the preview yours</source>
        <translation>Mach die Vorschau zu deiner</translation>
    </message>
    <message>
        <source>Your name and headline only power the feed preview, so you see your post the way your network will. Everything stays on this computer.</source>
        <translation>Dein Name und deine Headline dienen nur der Feed-Vorschau, damit du deinen Beitrag so siehst wie dein Netzwerk. Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your headline (e.g. Product designer · Helping teams ship)</source>
        <translation>Deine Headline (z. B. Produktdesigner · Ich helfe Teams beim Launch)</translation>
    </message>
    <message>
        <source>One more thing</source>
        <translation>Noch eine Sache</translation>
    </message>
    <message>
        <source>Kestrin is made by **%@**. I love creating cool stuff, and I share everything I build on LinkedIn, including every new version of Kestrin.</source>
        <translation>Kestrin wird von **%@** gemacht. Ich liebe es, coole Sachen zu bauen, und teile alles, was ich baue, auf LinkedIn, auch jede neue Version von Kestrin.</translation>
    </message>
    <message>
        <source>Kestrin gets better every few weeks, and every new version is announced on my LinkedIn first. **Follow me so you know when an update is live.**</source>
        <translation>Kestrin wird alle paar Wochen besser, und jede neue Version kündige ich zuerst auf LinkedIn an. **Folge mir, damit du weißt, wann ein Update da ist.**</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start shipping 🚀</source>
        <translation>Los geht’s 🚀</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Gemacht von %@</translation>
    </message>
    <message>
        <source>FEED PREVIEW</source>
        <translation>FEED-VORSCHAU</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Your post will appear here. Start with a strong first line: it&apos;s all people see before they decide to click.</source>
        <translation>Hier erscheint dein Beitrag. Beginne mit einer starken ersten Zeile: Sie ist alles, was die Leute sehen, bevor sie entscheiden, ob sie klicken.</translation>
    </message>
    <message>
        <source>… see more</source>
        <translation>… mehr anzeigen</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Gefällt mir</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentieren</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Reposten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>%d / %d characters</source>
        <translation>%d / %d Zeichen</translation>
    </message>
    <message>
        <source>First %d characters show before “…see more”. Make them count.</source>
        <translation>Die ersten %d Zeichen erscheinen vor „…mehr anzeigen“. Mach was draus.</translation>
    </message>
    <message>
        <source>The whole post fits above the fold.</source>
        <translation>Der ganze Beitrag ist ohne „mehr anzeigen“ sichtbar.</translation>
    </message>
    <message numerus="yes">
        <source>Opening line is punchy (%d chars).</source>
        <translation>
            <numerusform>Die erste Zeile sitzt (%d Zeichen).</numerusform>
            <numerusform>Die erste Zeile sitzt (%d Zeichen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening line is long (%d chars). Try breaking it up.</source>
        <translation>Die erste Zeile ist lang (%d Zeichen). Versuch, sie aufzuteilen.</translation>
    </message>
    <message>
        <source>Saved to your idea inbox · +5 XP</source>
        <translation>In deinem Ideen-Eingang gespeichert · +5 XP</translation>
    </message>
    <message>
        <source>Capture a post idea…</source>
        <translation>Beitragsidee festhalten…</translation>
    </message>
    <message>
        <source>Return to save · Esc to close</source>
        <translation>Enter zum Speichern · Esc zum Schließen</translation>
    </message>
    <message>
        <source>Today&apos;s post idea</source>
        <translation>Beitragsidee für heute</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk</source>
        <translation>Deine %d-Tage-Serie ist in Gefahr</translation>
    </message>
    <message>
        <source>Still time to ship today</source>
        <translation>Heute ist noch Zeit zum Veröffentlichen</translation>
    </message>
    <message>
        <source>One post keeps it alive. Even three honest lines count.</source>
        <translation>Ein Beitrag hält sie am Leben. Selbst drei ehrliche Zeilen zählen.</translation>
    </message>
    <message>
        <source>Write %d words to keep your streak going.</source>
        <translation>Schreib %d Wörter, um deine Serie fortzusetzen.</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>Weekly goal</source>
        <translation>Wochenziel</translation>
    </message>
    <message>
        <source>Freezes</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%d XP total · %d XP to level %d</source>
        <translation>%d XP gesamt · %d XP bis Level %d</translation>
    </message>
    <message>
        <source>Lv %d</source>
        <translation>Lv. %d</translation>
    </message>
    <message>
        <source>How you earn XP: +1 per 10 words written (up to 60 a day) · +5 per idea · +10 when an idea becomes a draft · +25 for completing your daily goal · +100 for publishing, plus 10 per streak day (up to +100).</source>
        <translation>So sammelst du XP: +1 pro 10 geschriebene Wörter (bis zu 60 am Tag) · +5 pro Idee · +10, wenn aus einer Idee ein Entwurf wird · +25 für dein erreichtes Tagesziel · +100 fürs Veröffentlichen, plus 10 pro Serientag (bis zu +100).</translation>
    </message>
    <message>
        <source>Last 16 weeks</source>
        <translation>Letzte 16 Wochen</translation>
    </message>
    <message>
        <source>Wrote</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Freeze used</source>
        <translation>Joker eingesetzt</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>published %d</source>
        <translation>%d veröffentlicht</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Morning prompt</source>
        <translation>Impuls am Morgen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Show the bubble until I hit my goal</source>
        <translation>Bubble anzeigen, bis ich mein Ziel erreiche</translation>
    </message>
    <message>
        <source>Bubble appears after</source>
        <translation>Bubble erscheint ab</translation>
    </message>
    <message>
        <source>Hide the bubble when sharing my screen</source>
        <translation>Bubble ausblenden, wenn ich meinen Bildschirm teile</translation>
    </message>
    <message>
        <source>Show bubble now</source>
        <translation>Bubble jetzt anzeigen</translation>
    </message>
    <message>
        <source>Reset bubble position</source>
        <translation>Bubble-Position zurücksetzen</translation>
    </message>
    <message>
        <source>Bubble</source>
        <translation>Bubble</translation>
    </message>
    <message>
        <source>A paper plane that floats over every app until today&apos;s goal is done. You can snooze it twice a day.</source>
        <translation>Ein Papierflieger, der über jeder App schwebt, bis dein heutiges Ziel erreicht ist. Du kannst ihn zweimal am Tag pausieren.</translation>
    </message>
    <message>
        <source>Feed preview</source>
        <translation>Feed-Vorschau</translation>
    </message>
    <message>
        <source>Your headline</source>
        <translation>Deine Headline</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Show welcome tour</source>
        <translation>Willkommenstour anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Your drafts stay on this computer.</source>
        <translation>Deine Entwürfe bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Publish every day</source>
        <translation>Jeden Tag veröffentlichen</translation>
    </message>
    <message>
        <source>Hard mode. One post a day keeps the streak alive.</source>
        <translation>Die harte Tour. Ein Beitrag pro Tag hält die Serie am Leben.</translation>
    </message>
    <message>
        <source>Write daily, publish %d× a week</source>
        <translation>Täglich schreiben, %d× pro Woche veröffentlichen</translation>
    </message>
    <message>
        <source>Build the habit with a daily word goal, ship on your schedule.</source>
        <translation>Bau die Gewohnheit mit einem täglichen Wortziel auf und veröffentliche nach deinem Zeitplan.</translation>
    </message>
    <message>
        <source>Publish %d× a week</source>
        <translation>%d× pro Woche veröffentlichen</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Wörter pro Tag</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ICH</translation>
    </message>
    <message>
        <source>Write %d words daily · publish %d× a week</source>
        <translation>%d Wörter täglich schreiben · %d× pro Woche veröffentlichen</translation>
    </message>
    <message>
        <source>Empty idea</source>
        <translation>Leere Idee</translation>
    </message>
    <message>
        <source>Untitled draft</source>
        <translation>Unbenannter Entwurf</translation>
    </message>
    <message>
        <source>Follow for new versions →</source>
        <translation>Für neue Versionen folgen →</translation>
    </message>
    <message>
        <source>Follow %@ on LinkedIn</source>
        <translation>Folge %@ auf LinkedIn</translation>
    </message>
    <message>
        <source>Want to know when a new version is out? Follow me on LinkedIn. I announce every update there.</source>
        <translation>Willst du wissen, wann eine neue Version erscheint? Folge mir auf LinkedIn. Dort kündige ich jedes Update an.</translation>
    </message>
    <message>
        <source>Follow on LinkedIn</source>
        <translation>Auf LinkedIn folgen</translation>
    </message>
    <message>
        <source>Paper Plane</source>
        <translation>Papierflieger</translation>
    </message>
    <message>
        <source>Glider</source>
        <translation>Segelflieger</translation>
    </message>
    <message>
        <source>Propeller</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Supersonic</source>
        <translation>Überschall</translation>
    </message>
    <message>
        <source>In Orbit</source>
        <translation>Im Orbit</translation>
    </message>
    <message>
        <source>%d active</source>
        <translation>%d aktiv</translation>
    </message>
    <message>
        <source>A call to action added to the end of your post when you publish: your newsletter, a free download, a follow. Your draft stays exactly as you wrote it. With two or more, Kestrin picks one at random for each post.</source>
        <translation>Eine Call-to-Action, die beim Veröffentlichen ans Ende deines Beitrags gesetzt wird: dein Newsletter, ein kostenloser Download, ein Follow. Dein Entwurf bleibt genau so, wie du ihn geschrieben hast. Hast du zwei oder mehr, wählt Kestrin für jeden Beitrag zufällig eine aus.</translation>
    </message>
    <message>
        <source>Add a call to action to the end of every post you publish. It&apos;s never part of your draft.</source>
        <translation>Setz eine Call-to-Action ans Ende jedes Beitrags, den du veröffentlichst. Sie wird nie Teil deines Entwurfs.</translation>
    </message>
    <message>
        <source>Add a signature when I publish</source>
        <translation>Beim Veröffentlichen eine Signatur anfügen</translation>
    </message>
    <message>
        <source>Add a signature</source>
        <translation>Signatur anfügen</translation>
    </message>
    <message>
        <source>Added when you publish:</source>
        <translation>Wird beim Veröffentlichen angefügt:</translation>
    </message>
    <message>
        <source>Copy with signature</source>
        <translation>Mit Signatur kopieren</translation>
    </message>
    <message>
        <source>Edit signatures…</source>
        <translation>Signaturen bearbeiten…</translation>
    </message>
    <message>
        <source>Follow me</source>
        <translation>Folge mir</translation>
    </message>
    <message>
        <source>Free guide</source>
        <translation>Kostenloser Guide</translation>
    </message>
    <message>
        <source>Includes your signature</source>
        <translation>Enthält deine Signatur</translation>
    </message>
    <message>
        <source>Name (e.g. Newsletter)</source>
        <translation>Name (z. B. Newsletter)</translation>
    </message>
    <message>
        <source>New signature</source>
        <translation>Neue Signatur</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No signature for this post</source>
        <translation>Keine Signatur für diesen Beitrag</translation>
    </message>
    <message>
        <source>No signature</source>
        <translation>Keine Signatur</translation>
    </message>
    <message>
        <source>Pick another at random</source>
        <translation>Zufällig eine andere wählen</translation>
    </message>
    <message>
        <source>Sign this post with…</source>
        <translation>Diesen Beitrag signieren mit…</translation>
    </message>
    <message>
        <source>Signature off</source>
        <translation>Signatur aus</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Signaturen</translation>
    </message>
    <message>
        <source>Signed: %@</source>
        <translation>Signiert: %@</translation>
    </message>
    <message>
        <source>Start from an example</source>
        <translation>Mit einem Beispiel starten</translation>
    </message>
    <message>
        <source>This post will be published without a signature.</source>
        <translation>Dieser Beitrag wird ohne Signatur veröffentlicht.</translation>
    </message>
    <message>
        <source>Untitled signature</source>
        <translation>Unbenannte Signatur</translation>
    </message>
    <message>
        <source>Use this signature</source>
        <translation>Diese Signatur verwenden</translation>
    </message>
    <message>
        <source>e.g. 📬 Get one idea like this every week: [link]</source>
        <translation>z. B. 📬 Jede Woche eine Idee wie diese: [Link]</translation>
    </message>
    <message>
        <source>♻️ Repost if this helped someone in your network, and follow me for more.</source>
        <translation>♻️ Reposte das, wenn es jemandem in deinem Netzwerk geholfen hat, und folge mir für mehr.</translation>
    </message>
    <message>
        <source>🎁 Want the full playbook? Download my free guide: [link]</source>
        <translation>🎁 Willst du das komplette Playbook? Lade meinen kostenlosen Guide herunter: [Link]</translation>
    </message>
    <message>
        <source>📬 Liked this? I write about this every week in my newsletter. Subscribe here: [link]</source>
        <translation>📬 Hat dir das gefallen? Ich schreibe jede Woche in meinem Newsletter darüber. Hier abonnieren: [Link]</translation>
    </message>
    <message>
        <source>Last checked %@</source>
        <translation>Zuletzt geprüft: %@</translation>
    </message>
    <message>
        <source>Kestrin %@ is out</source>
        <translation>Kestrin %@ ist da</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Zum Aktualisieren klicken</translation>
    </message>
    <message>
        <source>Download and install the new version. Kestrin relaunches by itself.</source>
        <translation>Lade die neue Version herunter und installiere sie. Kestrin startet sich von selbst neu.</translation>
    </message>
    <message>
        <source>Updated to %@</source>
        <translation>Aktualisiert auf %@</translation>
    </message>
    <message>
        <source>What&apos;s new →</source>
        <translation>Neuigkeiten →</translation>
    </message>
    <message>
        <source>What&apos;s new in Kestrin %@</source>
        <translation>Neu in Kestrin %@</translation>
    </message>
    <message>
        <source>Thanks for keeping Kestrin up to date.</source>
        <translation>Danke, dass du Kestrin aktuell hältst.</translation>
    </message>
    <message>
        <source>Kestrin %@</source>
        <translation>Kestrin %@</translation>
    </message>
    <message>
        <source>Version %@ is ready to install.</source>
        <translation>Version %@ ist bereit zur Installation.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Check for updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Updates automatisch installieren</translation>
    </message>
    <message>
        <source>Update to Kestrin %@…</source>
        <translation>Auf Kestrin %@ aktualisieren…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message numerus="yes">
        <source>%d published posts have no type yet</source>
        <translation>
            <numerusform>%d veröffentlichter Beitrag hat noch keine Beitragsart</numerusform>
            <numerusform>%d veröffentlichte Beiträge haben noch keine Beitragsart</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a pillar</source>
        <translation>Themensäule hinzufügen</translation>
    </message>
    <message>
        <source>Add idea</source>
        <translation>Idee hinzufügen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Become a known expert</source>
        <translation>Expertenstatus aufbauen</translation>
    </message>
    <message>
        <source>Build my strategy</source>
        <translation>Meine Strategie erstellen</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy</source>
        <translation>Erstelle deine LinkedIn-Strategie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Coaches, consultants, freelancers. People buy from people they know.</source>
        <translation>Coaches, Berater, Freelancer. Menschen kaufen von Menschen, die sie kennen.</translation>
    </message>
    <message>
        <source>Content pillars</source>
        <translation>Themensäulen</translation>
    </message>
    <message>
        <source>Creators. Give generously and turn readers into subscribers.</source>
        <translation>Creator. Teile großzügig und mach aus Lesern Abonnenten.</translation>
    </message>
    <message>
        <source>Delete pillar</source>
        <translation>Themensäule löschen</translation>
    </message>
    <message>
        <source>Edit answers</source>
        <translation>Antworten bearbeiten</translation>
    </message>
    <message>
        <source>Founders and makers. Build trust in the problem you solve before you pitch.</source>
        <translation>Gründer und Macher. Bau Vertrauen auf, indem du das Problem zeigst, das du löst, bevor du verkaufst.</translation>
    </message>
    <message>
        <source>Get hired or promoted</source>
        <translation>Eingestellt oder befördert werden</translation>
    </message>
    <message>
        <source>Grow an audience or newsletter</source>
        <translation>Reichweite oder Newsletter aufbauen</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Make it add up to 100%</source>
        <translation>Bring es auf insgesamt 100%</translation>
    </message>
    <message>
        <source>Mark as not used</source>
        <translation>Als nicht verwendet markieren</translation>
    </message>
    <message>
        <source>Mark as used</source>
        <translation>Als verwendet markieren</translation>
    </message>
    <message>
        <source>More ideas</source>
        <translation>Mehr Ideen</translation>
    </message>
    <message>
        <source>Next up: a %@ post.</source>
        <translation>Als Nächstes: ein Beitrag der Art %@.</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Opinion</source>
        <translation>Meinung</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Pillar</source>
        <translation>Themensäule</translation>
    </message>
    <message>
        <source>Post type</source>
        <translation>Beitragsart</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Beweis</translation>
    </message>
    <message>
        <source>Reset to the recommended mix</source>
        <translation>Auf den empfohlenen Mix zurücksetzen</translation>
    </message>
    <message>
        <source>Results, case studies, wins with numbers</source>
        <translation>Ergebnisse, Fallstudien, Erfolge mit Zahlen</translation>
    </message>
    <message>
        <source>See strategy</source>
        <translation>Strategie ansehen</translation>
    </message>
    <message>
        <source>Sell a product or software</source>
        <translation>Ein Produkt oder eine Software verkaufen</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin where you want your personal brand to take you, and your coach builds a plan: what to talk about, and how often to share each kind of post.</source>
        <translation>Software zu verkaufen ist etwas anderes, als eine Coaching-Praxis aufzubauen. Sag Kestrin, wohin dich deine Personal Brand bringen soll, und dein Coach erstellt einen Plan: worüber du sprichst und wie oft du welche Art von Beitrag teilst.</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin your goal and get a plan: what to post about, and how often.</source>
        <translation>Software zu verkaufen ist etwas anderes, als eine Coaching-Praxis aufzubauen. Sag Kestrin dein Ziel und bekomm einen Plan: worüber du postest und wie oft.</translation>
    </message>
    <message>
        <source>Show your skills and results so the right people notice you.</source>
        <translation>Zeig deine Fähigkeiten und Ergebnisse, damit die richtigen Leute auf dich aufmerksam werden.</translation>
    </message>
    <message>
        <source>Speakers, authors, leaders. Strong ideas and a clear point of view.</source>
        <translation>Speaker, Autoren, Führungskräfte. Starke Ideen und ein klarer Standpunkt.</translation>
    </message>
    <message>
        <source>Stories, lessons, behind the scenes</source>
        <translation>Geschichten, Lektionen, Blick hinter die Kulissen</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Suggested by your coach. Click to change.</source>
        <translation>Vorgeschlagen von deinem Coach. Zum Ändern klicken.</translation>
    </message>
    <message>
        <source>Tag this post so Kestrin can track your content mix</source>
        <translation>Ordne diesem Beitrag eine Beitragsart zu, damit Kestrin deinen Content-Mix verfolgen kann</translation>
    </message>
    <message>
        <source>Takes and questions that start conversations</source>
        <translation>Meinungen und Fragen, die Gespräche anstoßen</translation>
    </message>
    <message numerus="yes">
        <source>Target vs. what you published in the last 30 days (%d posts)</source>
        <translation>
            <numerusform>Ziel vs. das, was du in den letzten 30 Tagen veröffentlicht hast (%d Beitrag)</numerusform>
            <numerusform>Ziel vs. das, was du in den letzten 30 Tagen veröffentlicht hast (%d Beiträge)</numerusform>
        </translation>
    </message>
    <message>
        <source>Teach something: how-tos, tips, frameworks</source>
        <translation>Bring etwas bei: Anleitungen, Tipps, Frameworks</translation>
    </message>
    <message>
        <source>Tell your coach a bit more</source>
        <translation>Erzähl deinem Coach etwas mehr</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t build a strategy. Try again.</source>
        <translation>Der Coach konnte keine Strategie erstellen. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The topics you keep coming back to. Pick an idea and write it in your own words.</source>
        <translation>Die Themen, auf die du immer wieder zurückkommst. Wähle eine Idee und schreib sie in deinen eigenen Worten.</translation>
    </message>
    <message>
        <source>Total: %d%%</source>
        <translation>Gesamt: %d%%</translation>
    </message>
    <message>
        <source>Use the mix without AI</source>
        <translation>Mix ohne KI verwenden</translation>
    </message>
    <message>
        <source>What actually happened? Tell it in a few lines.</source>
        <translation>Was ist wirklich passiert? Erzähl es in ein paar Zeilen.</translation>
    </message>
    <message>
        <source>Is there a real number, result or detail you can share?</source>
        <translation>Gibt es eine echte Zahl, ein Ergebnis oder ein Detail, das du teilen kannst?</translation>
    </message>
    <message>
        <source>What do you want readers to think or do after reading?</source>
        <translation>Was sollen Leser nach dem Lesen denken oder tun?</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t check the draft.</source>
        <translation>Der Coach konnte den Entwurf nicht prüfen.</translation>
    </message>
    <message>
        <source>First, your real material</source>
        <translation>Zuerst dein echtes Material</translation>
    </message>
    <message>
        <source>Second Brain only writes from what really happened. Answer in a few words, in any language. Skip what doesn&apos;t apply.</source>
        <translation>Second Brain schreibt nur über das, was wirklich passiert ist. Antworte in ein paar Worten, in jeder Sprache. Überspring, was nicht passt.</translation>
    </message>
    <message>
        <source>Thinking of what to ask…</source>
        <translation>Überlegt sich Fragen…</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Checking language, facts and consistency…</source>
        <translation>Sprache, Fakten und Stimmigkeit werden geprüft…</translation>
    </message>
    <message>
        <source>Checked: one language, only your facts, no contradictions.</source>
        <translation>Geprüft: eine Sprache, nur deine Fakten, keine Widersprüche.</translation>
    </message>
    <message>
        <source>Checked and fixed:</source>
        <translation>Geprüft und korrigiert:</translation>
    </message>
    <message>
        <source>Fill in the [brackets] with your real details before you publish.</source>
        <translation>Füll die [Klammern] vor dem Veröffentlichen mit deinen echten Details aus.</translation>
    </message>
    <message>
        <source>Drafts from the free coach can be rough. Claude or ChatGPT write much closer to your voice.</source>
        <translation>Entwürfe vom kostenlosen Coach können holprig sein. Claude oder ChatGPT treffen deinen Stil viel besser.</translation>
    </message>
    <message>
        <source>No story, write an opinion post</source>
        <translation>Keine Geschichte, schreib einen Meinungsbeitrag</translation>
    </message>
    <message>
        <source>Write the draft</source>
        <translation>Entwurf schreiben</translation>
    </message>
    <message>
        <source>Open the Claude key page</source>
        <translation>Claude-Schlüsselseite öffnen</translation>
    </message>
    <message>
        <source>Open the OpenAI key page</source>
        <translation>OpenAI-Schlüsselseite öffnen</translation>
    </message>
    <message>
        <source>and sign in</source>
        <translation>und anmelden</translation>
    </message>
    <message>
        <source>Create a key and copy it</source>
        <translation>Erstelle einen Schlüssel und kopiere ihn</translation>
    </message>
    <message>
        <source>Copied it? Paste it here. Kestrin connects by itself.</source>
        <translation>Kopiert? Füg ihn hier ein. Kestrin verbindet sich von selbst.</translation>
    </message>
    <message>
        <source>Paste it here. Kestrin connects by itself.</source>
        <translation>Füg ihn hier ein. Kestrin verbindet sich von selbst.</translation>
    </message>
    <message>
        <source>You pay the provider per use, usually a few cents per post. A Claude or ChatGPT subscription doesn&apos;t include this: add a few dollars of API credit once.</source>
        <translation>Du bezahlst den Anbieter pro Nutzung, meist ein paar Cent pro Beitrag. Ein Claude- oder ChatGPT-Abo deckt das nicht ab: Lade einmalig ein paar Dollar API-Guthaben auf.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an API key. It should start with %@.</source>
        <translation>Das sieht nicht nach einem API-Schlüssel aus. Er sollte mit %@ beginnen.</translation>
    </message>
    <message>
        <source>%@ · running on this computer</source>
        <translation>%@ · läuft auf diesem Computer</translation>
    </message>
    <message numerus="yes">
        <source>%d new posts since it last learned</source>
        <translation>
            <numerusform>%d neuer Beitrag seit dem letzten Lernen</numerusform>
            <numerusform>%d neue Beiträge seit dem letzten Lernen</numerusform>
        </translation>
    </message>
    <message>
        <source>%d of %d posts</source>
        <translation>%d von %d Beiträgen</translation>
    </message>
    <message>
        <source>Build my Second Brain</source>
        <translation>Mein Second Brain aufbauen</translation>
    </message>
    <message>
        <source>Build your strategy so drafts also push toward your goal.</source>
        <translation>Erstelle deine Strategie, damit Entwürfe dich auch deinem Ziel näherbringen.</translation>
    </message>
    <message>
        <source>Choose your coach</source>
        <translation>Wähle deinen Coach</translation>
    </message>
    <message>
        <source>Claude declined this request.</source>
        <translation>Claude hat diese Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>Coach: %@</source>
        <translation>Coach: %@</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Draft a post in your voice</source>
        <translation>Einen Beitrag in deinem Stil entwerfen</translation>
    </message>
    <message>
        <source>Draft it</source>
        <translation>Entwerfen</translation>
    </message>
    <message>
        <source>Drafting in your voice</source>
        <translation>Entwürfe in deinem Stil</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Free and private. Runs on this computer.</source>
        <translation>Kostenlos und privat. Läuft auf diesem Computer.</translation>
    </message>
    <message>
        <source>From your strategy</source>
        <translation>Aus deiner Strategie</translation>
    </message>
    <message>
        <source>Get a Claude API key</source>
        <translation>Claude-API-Schlüssel holen</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>OpenAI-API-Schlüssel holen</translation>
    </message>
    <message>
        <source>How you build a post</source>
        <translation>Wie du einen Beitrag aufbaust</translation>
    </message>
    <message>
        <source>How you open</source>
        <translation>Wie du einsteigst</translation>
    </message>
    <message>
        <source>It learns your voice from the posts you&apos;ve published and connects it with your strategy. Then it drafts posts that sound like you and move you toward your goal.</source>
        <translation>Es lernt deinen Stil aus den Beiträgen, die du veröffentlicht hast, und verbindet ihn mit deiner Strategie. Dann entwirft es Beiträge, die nach dir klingen und dich deinem Ziel näherbringen.</translation>
    </message>
    <message>
        <source>Learned from %d posts · %@</source>
        <translation>Gelernt aus %d Beiträgen · %@</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Open in Compose</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Posts drafted by Second Brain never count: it only learns from what you wrote.</source>
        <translation>Von Second Brain entworfene Beiträge zählen nie: Es lernt nur aus dem, was du geschrieben hast.</translation>
    </message>
    <message>
        <source>Prefer Claude or ChatGPT? Use your own API key</source>
        <translation>Lieber Claude oder ChatGPT? Nutze deinen eigenen API-Schlüssel</translation>
    </message>
    <message>
        <source>Publish %d more posts to unlock it. It needs real posts to learn how you write.</source>
        <translation>Veröffentliche noch %d Beiträge, um es freizuschalten. Es braucht echte Beiträge, um zu lernen, wie du schreibst.</translation>
    </message>
    <message>
        <source>Publish 1 more post to unlock it. It needs real posts to learn how you write.</source>
        <translation>Veröffentliche noch 1 Beitrag, um es freizuschalten. Es braucht echte Beiträge, um zu lernen, wie du schreibst.</translation>
    </message>
    <message>
        <source>Reading your posts…</source>
        <translation>Deine Beiträge werden gelesen…</translation>
    </message>
    <message>
        <source>Ready to learn your voice</source>
        <translation>Bereit, deinen Stil zu lernen</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Second Brain</source>
        <translation>Second Brain</translation>
    </message>
    <message>
        <source>Second Brain needs an AI coach</source>
        <translation>Second Brain braucht einen KI-Coach</translation>
    </message>
    <message>
        <source>Second Brain will read your %d published posts and learn how you open, build and end a post, the words you use and what you never do.</source>
        <translation>Second Brain liest deine %d veröffentlichten Beiträge und lernt, wie du einen Beitrag beginnst, aufbaust und beendest, welche Wörter du verwendest und was du nie tust.</translation>
    </message>
    <message>
        <source>Set up your coach</source>
        <translation>Richte deinen Coach ein</translation>
    </message>
    <message>
        <source>Kestrin coach</source>
        <translation>Kestrin-Coach</translation>
    </message>
    <message>
        <source>That API key was rejected. Check it in AI Coach settings.</source>
        <translation>Dieser API-Schlüssel wurde abgelehnt. Prüfe ihn in den KI-Coach-Einstellungen.</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t read your posts. Try again.</source>
        <translation>Der Coach konnte deine Beiträge nicht lesen. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The coach didn&apos;t answer. Try again.</source>
        <translation>Der Coach hat nicht geantwortet. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The coach reviews. Second Brain drafts in your voice. You always edit and publish.</source>
        <translation>Der Coach prüft. Second Brain entwirft in deinem Stil. Bearbeiten und veröffentlichen tust immer du.</translation>
    </message>
    <message>
        <source>The free coach works, but Claude or ChatGPT capture your voice much better.</source>
        <translation>Der kostenlose Coach funktioniert, aber Claude oder ChatGPT treffen deinen Stil viel besser.</translation>
    </message>
    <message>
        <source>The provider says you&apos;re over your rate limit or out of credit.</source>
        <translation>Laut Anbieter hast du dein Rate-Limit überschritten oder kein Guthaben mehr.</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>This is a first draft. Fill in the [brackets] with your real details and make it yours before you publish.</source>
        <translation>Das ist ein erster Entwurf. Füll die [Klammern] mit deinen echten Details aus und mach ihn zu deinem, bevor du veröffentlichst.</translation>
    </message>
    <message>
        <source>This key works, but it has no chat models available.</source>
        <translation>Dieser Schlüssel funktioniert, aber für ihn sind keine Chat-Modelle verfügbar.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Unlocks at %d published posts</source>
        <translation>Wird ab %d veröffentlichten Beiträgen freigeschaltet</translation>
    </message>
    <message>
        <source>Update my voice</source>
        <translation>Meinen Stil aktualisieren</translation>
    </message>
    <message>
        <source>Use the free Kestrin coach, or connect Claude or ChatGPT for the best drafts.</source>
        <translation>Nutze den kostenlosen Kestrin-Coach oder verbinde Claude oder ChatGPT für die besten Entwürfe.</translation>
    </message>
    <message>
        <source>What should the post be about?</source>
        <translation>Worum soll es im Beitrag gehen?</translation>
    </message>
    <message>
        <source>What you never do</source>
        <translation>Was du nie tust</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Schreibt…</translation>
    </message>
    <message>
        <source>Your Anthropic API key. Best writing quality.</source>
        <translation>Dein Anthropic-API-Schlüssel. Beste Schreibqualität.</translation>
    </message>
    <message>
        <source>Your OpenAI API key.</source>
        <translation>Dein OpenAI-API-Schlüssel.</translation>
    </message>
    <message>
        <source>Your Second Brain</source>
        <translation>Dein Second Brain</translation>
    </message>
    <message>
        <source>Your drafts go to Anthropic with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Deine Entwürfe gehen mit deinem Schlüssel an Anthropic und werden über dein Konto abgerechnet. Kestrin sieht sie nie, und der Schlüssel bleibt im Schlüsselbund deines Systems.</translation>
    </message>
    <message>
        <source>Your drafts go to OpenAI with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Deine Entwürfe gehen mit deinem Schlüssel an OpenAI und werden über dein Konto abgerechnet. Kestrin sieht sie nie, und der Schlüssel bleibt im Schlüsselbund deines Systems.</translation>
    </message>
    <message>
        <source>Your words</source>
        <translation>Deine Wörter</translation>
    </message>
    <message>
        <source>1-day streak</source>
        <translation>1-Tages-Serie</translation>
    </message>
    <message>
        <source>Posted today</source>
        <translation>Heute gepostet</translation>
    </message>
    <message>
        <source>Post today</source>
        <translation>Heute posten</translation>
    </message>
    <message>
        <source>%d / %d words</source>
        <translation>%d / %d Wörter</translation>
    </message>
    <message numerus="yes">
        <source>%d of %d posts this week</source>
        <translation>
            <numerusform>%d von %d Beitrag diese Woche</numerusform>
            <numerusform>%d von %d Beiträgen diese Woche</numerusform>
        </translation>
    </message>
    <message>
        <source>1 scheduled</source>
        <translation>1 geplant</translation>
    </message>
    <message>
        <source>%d scheduled</source>
        <translation>%d geplant</translation>
    </message>
    <message>
        <source>Ready to publish</source>
        <translation>Bereit zum Veröffentlichen</translation>
    </message>
    <message>
        <source>Get a head start on tomorrow</source>
        <translation>Verschaff dir einen Vorsprung für morgen</translation>
    </message>
    <message>
        <source>Today&apos;s post</source>
        <translation>Heutiger Beitrag</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source>Continue writing</source>
        <translation>Weiterschreiben</translation>
    </message>
    <message>
        <source>Another idea</source>
        <translation>Andere Idee</translation>
    </message>
    <message>
        <source>Want ideas made for your goal?</source>
        <translation>Willst du Ideen, die zu deinem Ziel passen?</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy and Kestrin suggests what to post next.</source>
        <translation>Erstelle deine LinkedIn-Strategie, und Kestrin schlägt vor, was du als Nächstes postest.</translation>
    </message>
    <message>
        <source>Get feedback on today&apos;s draft before you post.</source>
        <translation>Hol dir Feedback zum heutigen Entwurf, bevor du postest.</translation>
    </message>
    <message>
        <source>A free AI coach that runs privately on your computer.</source>
        <translation>Ein kostenloser KI-Coach, der privat auf deinem Computer läuft.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Tell Kestrin when it went live, or when it&apos;s scheduled to.</source>
        <translation>Sag Kestrin, wann er live gegangen ist oder wann er live gehen soll.</translation>
    </message>
    <message>
        <source>Post details</source>
        <translation>Beitragsdetails</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Then publish it or schedule it on LinkedIn, and tell Kestrin when it goes live.</source>
        <translation>Dein Beitrag ist in der Zwischenablage und LinkedIn öffnet sich. Ist das Feld leer, drück Ctrl+V. Dann veröffentliche oder plane ihn auf LinkedIn und sag Kestrin, wann er live geht.</translation>
    </message>
    <message>
        <source>Posted now</source>
        <translation>Gerade gepostet</translation>
    </message>
    <message>
        <source>Posted earlier</source>
        <translation>Früher gepostet</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Goes live on</source>
        <translation>Geht live am</translation>
    </message>
    <message>
        <source>Went live on</source>
        <translation>Ging live am</translation>
    </message>
    <message>
        <source>Kestrin adds it to your calendar. It counts for your streak on the day it goes live.</source>
        <translation>Kestrin trägt ihn in deinen Kalender ein. Er zählt für deine Serie an dem Tag, an dem er live geht.</translation>
    </message>
    <message>
        <source>LinkedIn doesn&apos;t share your posts with other apps, so Kestrin can&apos;t find the link by itself. Paste it if you want to open the post from Kestrin later.</source>
        <translation>LinkedIn teilt deine Beiträge nicht mit anderen Apps, deshalb kann Kestrin den Link nicht selbst finden. Füg ihn ein, wenn du den Beitrag später aus Kestrin öffnen willst.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>It&apos;s scheduled!</source>
        <translation>Er ist geplant!</translation>
    </message>
    <message>
        <source>Scheduled for %@</source>
        <translation>Geplant für %@</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Datum ändern</translation>
    </message>
    <message>
        <source>Add link or date</source>
        <translation>Link oder Datum hinzufügen</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Details bearbeiten</translation>
    </message>
    <message>
        <source>Scheduled! 🗓️</source>
        <translation>Geplant! 🗓️</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Streak freeze</source>
        <translation>Serien-Joker</translation>
    </message>
    <message>
        <source>No posts this day.</source>
        <translation>An diesem Tag keine Beiträge.</translation>
    </message>
    <message>
        <source>Nothing planned yet. Schedule a post on LinkedIn and tell Kestrin when it goes live.</source>
        <translation>Noch nichts geplant. Plane einen Beitrag auf LinkedIn und sag Kestrin, wann er live geht.</translation>
    </message>
    <message>
        <source>How your strategy works</source>
        <translation>So funktioniert deine Strategie</translation>
    </message>
    <message>
        <source>Let your AI coach build it</source>
        <translation>Lass sie von deinem KI-Coach erstellen</translation>
    </message>
    <message>
        <source>You can generate your pillars and ideas later.</source>
        <translation>Du kannst deine Themensäulen und Ideen auch später erstellen.</translation>
    </message>
    <message>
        <source>Let your AI coach build the rest</source>
        <translation>Lass den Rest von deinem KI-Coach erstellen</translation>
    </message>
    <message>
        <source>Your coach is ready. It writes your positioning, 3–4 content pillars and post ideas for your goal. Pillars you added yourself stay.</source>
        <translation>Dein Coach ist bereit. Er schreibt deine Positionierung, 3–4 Themensäulen und Beitragsideen für dein Ziel. Themensäulen, die du selbst hinzugefügt hast, bleiben.</translation>
    </message>
    <message>
        <source>Build my pillars and ideas</source>
        <translation>Meine Themensäulen und Ideen erstellen</translation>
    </message>
    <message>
        <source>Pick your goal</source>
        <translation>Wähle dein Ziel</translation>
    </message>
    <message>
        <source>Your goal sets your content mix: how many of your posts tell a personal story, teach something, show proof, share an opinion or make an offer. Selling software needs more proof; growing a coaching practice needs more personal stories.</source>
        <translation>Dein Ziel bestimmt deinen Content-Mix: wie viele deiner Beiträge eine persönliche Geschichte erzählen, etwas beibringen, Beweise zeigen, eine Meinung teilen oder ein Angebot machen. Wer Software verkauft, braucht mehr Beweise; wer eine Coaching-Praxis aufbaut, mehr persönliche Geschichten.</translation>
    </message>
    <message>
        <source>Your AI coach builds the plan</source>
        <translation>Dein KI-Coach erstellt den Plan</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes a one-line positioning, 3–4 content pillars (the topics you keep coming back to) and short post ideas for each one. They&apos;re prompts, not posts: you always write in your own words. No coach yet? You still get the mix and can add your own pillars.</source>
        <translation>Mit dem kostenlosen KI-Coach schreibt Kestrin eine einzeilige Positionierung, 3–4 Themensäulen (die Themen, auf die du immer wieder zurückkommst) und kurze Beitragsideen für jede davon. Das sind Impulse, keine fertigen Beiträge: Du schreibst immer in deinen eigenen Worten. Noch kein Coach? Den Mix bekommst du trotzdem, und du kannst eigene Themensäulen hinzufügen.</translation>
    </message>
    <message>
        <source>Tag each post</source>
        <translation>Ordne jedem Beitrag eine Art zu</translation>
    </message>
    <message>
        <source>Every draft has a post type button next to its status. Pick the type yourself, or let the coach suggest one when it reviews your draft. Starting from an idea tags it for you.</source>
        <translation>Jeder Entwurf hat neben seinem Status einen Button für die Beitragsart. Wähle die Art selbst oder lass sie dir vom Coach vorschlagen, wenn er deinen Entwurf prüft. Wenn du mit einer Idee startest, wird die Art automatisch zugeordnet.</translation>
    </message>
    <message>
        <source>Follow your mix</source>
        <translation>Folge deinem Mix</translation>
    </message>
    <message>
        <source>Kestrin compares what you published in the last 30 days with your target. Today shows which kind of post you need next, with an idea to start from.</source>
        <translation>Kestrin vergleicht, was du in den letzten 30 Tagen veröffentlicht hast, mit deinem Ziel. „Heute“ zeigt dir, welche Art von Beitrag du als Nächstes brauchst, mit einer Idee zum Loslegen.</translation>
    </message>
    <message>
        <source>The five kinds of posts</source>
        <translation>Die fünf Beitragsarten</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan. Everything stays private on your computer.</source>
        <translation>Dein Ziel hat sich geändert? Bearbeite deine Antworten jederzeit und erstelle einen neuen Plan. Alles bleibt privat auf deinem Computer.</translation>
    </message>
    <message>
        <source>Download the free AI coach to get your own strategy</source>
        <translation>Lade den kostenlosen KI-Coach herunter, um deine eigene Strategie zu bekommen</translation>
    </message>
    <message>
        <source>Once it&apos;s downloaded, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It&apos;s a one-time download, it&apos;s free, and it runs privately on your computer. It also reviews your drafts before you post.</source>
        <translation>Nach dem Download schreibt dein Coach in etwa 30 Sekunden deine Positionierung, Themensäulen und Beitragsideen für dein Ziel. Der Download ist einmalig und kostenlos, und der Coach läuft privat auf deinem Computer. Außerdem prüft er deine Entwürfe, bevor du postest.</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes your content pillars and post ideas for you.</source>
        <translation>Mit dem kostenlosen KI-Coach schreibt Kestrin deine Themensäulen und Beitragsideen für dich.</translation>
    </message>
    <message>
        <source>It also builds your LinkedIn strategy: content pillars and post ideas for your goal.</source>
        <translation>Außerdem erstellt er deine LinkedIn-Strategie: Themensäulen und Beitragsideen für dein Ziel.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>What do you know a lot about?</source>
        <translation>Worin kennst du dich richtig gut aus?</translation>
    </message>
    <message>
        <source>What do you offer, or want?</source>
        <translation>Was bietest du an, oder was willst du erreichen?</translation>
    </message>
    <message>
        <source>What kind of post is this?</source>
        <translation>Welche Art von Beitrag ist das?</translation>
    </message>
    <message>
        <source>What&apos;s your goal on LinkedIn?</source>
        <translation>Was ist dein Ziel auf LinkedIn?</translation>
    </message>
    <message>
        <source>Who do you want to reach?</source>
        <translation>Wen willst du erreichen?</translation>
    </message>
    <message>
        <source>Win clients for my services</source>
        <translation>Kunden für meine Dienstleistungen gewinnen</translation>
    </message>
    <message>
        <source>You wrote about this</source>
        <translation>Darüber hast du geschrieben</translation>
    </message>
    <message>
        <source>You&apos;re at %d%%, target %d%%.</source>
        <translation>Du liegst bei %d%%, Ziel %d%%.</translation>
    </message>
    <message>
        <source>Your AI coach writes your pillars and post ideas. Without it, you still get the right content mix for your goal and can add your own pillars.</source>
        <translation>Dein KI-Coach schreibt deine Themensäulen und Beitragsideen. Ohne ihn bekommst du trotzdem den richtigen Content-Mix für dein Ziel und kannst eigene Themensäulen hinzufügen.</translation>
    </message>
    <message>
        <source>Your LinkedIn strategy</source>
        <translation>Deine LinkedIn-Strategie</translation>
    </message>
    <message>
        <source>Your coach is building your strategy. This takes about 30 seconds…</source>
        <translation>Dein Coach erstellt deine Strategie. Das dauert etwa 30 Sekunden…</translation>
    </message>
    <message>
        <source>Your content mix</source>
        <translation>Dein Content-Mix</translation>
    </message>
    <message>
        <source>Your idea</source>
        <translation>Deine Idee</translation>
    </message>
    <message>
        <source>Your product, service or newsletter</source>
        <translation>Dein Produkt, deine Dienstleistung oder dein Newsletter</translation>
    </message>
    <message>
        <source>Your strategy</source>
        <translation>Deine Strategie</translation>
    </message>
    <message>
        <source>Your target. Tag your posts to see how you&apos;re doing.</source>
        <translation>Dein Ziel. Ordne deinen Beiträgen eine Art zu, um zu sehen, wie du stehst.</translation>
    </message>
    <message>
        <source>e.g. A booking app for clinics</source>
        <translation>z. B. Eine Buchungs-App für Praxen</translation>
    </message>
    <message>
        <source>e.g. Founders of small clinics</source>
        <translation>z. B. Gründer kleiner Praxen</translation>
    </message>
    <message>
        <source>e.g. Healthcare, running a small team, product design</source>
        <translation>z. B. Gesundheitswesen, Führung eines kleinen Teams, Produktdesign</translation>
    </message>
    <message>
        <source>e.g. Lessons from my clients</source>
        <translation>z. B. Lektionen von meinen Kunden</translation>
    </message>
    <message>
        <source>That key has spaces or line breaks inside. Copy it again from the provider&apos;s page.</source>
        <translation>Der Schlüssel enthält Leerzeichen oder Zeilenumbrüche. Kopier ihn noch einmal von der Seite des Anbieters.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the key in your system keyring. Unlock the keyring and try again.</source>
        <translation>Der Schlüssel konnte nicht im Schlüsselbund deines Systems gespeichert werden. Entsperr den Schlüsselbund und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the key from your system keyring. Unlock the keyring and try again.</source>
        <translation>Der Schlüssel konnte nicht aus dem Schlüsselbund deines Systems entfernt werden. Entsperr den Schlüsselbund und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Your post is on the clipboard, but your browser didn&apos;t open. Open LinkedIn, paste it with Ctrl+V and publish or schedule it, then tell Kestrin when it goes live.</source>
        <translation>Dein Beitrag ist in der Zwischenablage, aber dein Browser hat sich nicht geöffnet. Öffne LinkedIn, füg ihn mit Ctrl+V ein und veröffentliche oder plane ihn. Sag Kestrin dann, wann er live geht.</translation>
    </message>
    <message>
        <source>Opens the download page of the new version in your browser.</source>
        <translation>Öffnet die Downloadseite der neuen Version in deinem Browser.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Could not check for updates. Kestrin tries again later.</source>
        <translation>Die Suche nach Updates hat nicht geklappt. Kestrin versucht es später erneut.</translation>
    </message>
    <message>
        <source>Kestrin does not install updates by itself on Linux: your package manager or the download page does.</source>
        <translation>Unter Linux installiert Kestrin Updates nicht selbst: Das übernimmt dein Paketmanager oder die Downloadseite.</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through.</source>
        <translation>Hol dir ehrliches, konkretes Feedback zu Hook, Aufbau und Call-to-Action. Dann antworte, um es durchzusprechen.</translation>
    </message>
    <message>
        <source>The answer was too large to read.</source>
        <translation>Die Antwort war zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>Your latest changes can&apos;t be saved.</source>
        <translation>Deine letzten Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t write to %@ (%@). It keeps trying and saves everything as soon as it can. Don&apos;t quit Kestrin until then.</source>
        <translation>Kestrin kann nicht in %@ schreiben (%@). Es versucht es weiter und speichert alles, sobald es geht. Beende Kestrin bis dahin nicht.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Your latest changes aren&apos;t saved.</source>
        <translation>Deine letzten Änderungen sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t write to %@ (%@). If you quit now, the changes since the last save are lost.</source>
        <translation>Kestrin konnte nicht in %@ schreiben (%@). Wenn du jetzt beendest, gehen die Änderungen seit dem letzten Speichern verloren.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t read your data file.</source>
        <translation>Kestrin konnte deine Datendatei nicht lesen.</translation>
    </message>
    <message>
        <source>It may be damaged, so Kestrin started with an empty one. Nothing in it was deleted: the old file is kept as %@.</source>
        <translation>Sie ist vielleicht beschädigt, deshalb hat Kestrin mit einer leeren begonnen. Nichts daraus wurde gelöscht: Die alte Datei liegt unter %@.</translation>
    </message>
    <message>
        <source>the data file could not be read nor moved aside</source>
        <translation>die Datendatei konnte weder gelesen noch beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the new copy came out short</source>
        <translation>die neue Kopie ist unvollständig</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t make a secure connection to the server.</source>
        <translation>Kestrin konnte keine sichere Verbindung zum Server herstellen.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server through your proxy. Check your network settings.</source>
        <translation>Kestrin erreicht den Server nicht über deinen Proxy. Prüf deine Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Your browser didn&apos;t open</source>
        <translation>Dein Browser hat sich nicht geöffnet</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the address. Copy it and open it in your browser.</source>
        <translation>Dieser Computer konnte die Adresse nicht öffnen. Kopier sie und öffne sie in deinem Browser.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Checking this computer…</source>
        <translation>Dieser Computer wird geprüft …</translation>
    </message>
    <message>
        <source>Not available yet: install the free Ollama server on this computer to use it.</source>
        <translation>Noch nicht verfügbar: Installiere den kostenlosen Ollama-Server auf diesem Computer, um ihn zu nutzen.</translation>
    </message>
    <message>
        <source>Not set up yet: the model is a one-time free download.</source>
        <translation>Noch nicht eingerichtet: Das Modell ist ein einmaliger, kostenloser Download.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server. Check your internet connection.</source>
        <translation>Kestrin erreicht den Server nicht. Prüf deine Internetverbindung.</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan.</source>
        <translation>Dein Ziel hat sich geändert? Bearbeite deine Antworten jederzeit und erstelle einen neuen Plan.</translation>
    </message>
    <message>
        <source>The coach&apos;s answer couldn&apos;t be read. Try again.</source>
        <translation>Die Antwort des Coaches konnte nicht gelesen werden. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Notifications unavailable</source>
        <translation>Benachrichtigungen nicht verfügbar</translation>
    </message>
    <message>
        <source>No notification service could show your reminders. Kestrin tries again while a reminder is due.</source>
        <translation>Kein Benachrichtigungsdienst konnte deine Erinnerungen anzeigen. Kestrin versucht es erneut, solange eine Erinnerung fällig ist.</translation>
    </message>
    <message>
        <source>No sound output. Connect speakers or headphones, then pick a track again.</source>
        <translation>Keine Tonausgabe. Schließe Lautsprecher oder Kopfhörer an und wähle dann erneut einen Titel.</translation>
    </message>
    <message>
        <source>Hello! Feedback on Kestrin</source>
        <translation>Hallo! Feedback zu Kestrin</translation>
    </message>
    <message>
        <source>This copy of Kestrin has no address for feedback. Your message is copied so you can paste it into an email or chat to whoever gave you Kestrin.</source>
        <translation>Diese Kestrin-Ausgabe hat keine Adresse für Feedback. Deine Nachricht wird kopiert, damit du sie in eine E-Mail oder einen Chat an die Person einfügen kannst, von der du Kestrin hast.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message>
        <source>Your ideas decide what comes in the next version of Kestrin.</source>
        <translation>Deine Ideen entscheiden, was in die nächste Version von Kestrin kommt.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** into an email or chat to whoever gave you Kestrin. Thank you!</source>
        <translation>Füge sie mit **Ctrl+V** in eine E-Mail oder einen Chat an die Person ein, von der du Kestrin hast. Danke!</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>die Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with your own API key work on any computer.</source>
        <translation>Der kostenlose lokale Coach braucht einen 64-Bit-Prozessor (x86 oder ARM). ChatGPT oder Claude mit deinem eigenen API-Schlüssel funktionieren auf jedem Computer.</translation>
    </message>
    <message>
        <source>The free local coach needs the Ollama local model server, which isn&apos;t installed on this computer. Get it with its Linux installer from ollama.com. ChatGPT or Claude with your own API key work without it.</source>
        <translation>Der kostenlose lokale Coach braucht den lokalen Modellserver Ollama, der auf diesem Computer nicht installiert ist. Du bekommst ihn mit seinem Linux-Installationsprogramm von ollama.com. ChatGPT oder Claude mit deinem eigenen API-Schlüssel funktionieren auch ohne ihn.</translation>
    </message>
    <message>
        <source>Use ChatGPT or Claude with your own API key, or install the free local model server for the private coach.</source>
        <translation>Nutze ChatGPT oder Claude mit deinem eigenen API-Schlüssel oder installiere den kostenlosen lokalen Modellserver für den privaten Coach.</translation>
    </message>
    <message>
        <source>This build has no release feed, so Kestrin doesn&apos;t check for updates: they come from your package manager or the download page.</source>
        <translation>Dieser Build hat keinen Release-Feed, daher sucht Kestrin nicht nach Updates: Sie kommen über deine Paketverwaltung oder die Download-Seite.</translation>
    </message>
    <message>
        <source>Linux offers no way to hide a window from screen sharing.</source>
        <translation>Linux bietet keine Möglichkeit, ein Fenster vor der Bildschirmfreigabe zu verbergen.</translation>
    </message>
    <message>
        <source>The rest of this answer is left out: it was too long to show here.</source>
        <translation>Der Rest dieser Antwort ist weggelassen: Sie war zu lang, um sie hier zu zeigen.</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be opened</source>
        <translation>Der Ordner ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the folder. Copy its location and open it in your file manager.</source>
        <translation>Dieser Computer konnte den Ordner nicht öffnen. Kopiere seinen Pfad und öffne ihn in deinem Dateimanager.</translation>
    </message>
    <message>
        <source>Copy location</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>No notification service answers on this computer.</source>
        <translation>Auf diesem Computer antwortet kein Benachrichtigungsdienst.</translation>
    </message>
    <message>
        <source>Set up an AI coach to get your own strategy</source>
        <translation>Richte einen KI-Coach ein, um deine eigene Strategie zu bekommen</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. On this computer, use ChatGPT or Claude with your own API key.</source>
        <translation>Sobald er eingerichtet ist, schreibt dein Coach in etwa 30 Sekunden deine Positionierung, Themensäulen und Beitragsideen für dein Ziel. Außerdem prüft er deine Entwürfe, bevor du postest. Auf diesem Computer nutzt du dafür ChatGPT oder Claude mit deinem eigenen API-Schlüssel.</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. For the free coach, install the local model server named below; or use ChatGPT or Claude with your own API key.</source>
        <translation>Sobald er eingerichtet ist, schreibt dein Coach in etwa 30 Sekunden deine Positionierung, Themensäulen und Beitragsideen für dein Ziel. Außerdem prüft er deine Entwürfe, bevor du postest. Für den kostenlosen Coach installierst du den unten genannten lokalen Modellserver; oder du nutzt ChatGPT oder Claude mit deinem eigenen API-Schlüssel.</translation>
    </message>
</context>
<context>
    <name>Tactics</name>
    <message>
        <source>Hooks</source>
        <translation>Hooks</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Strukturen</translation>
    </message>
    <message>
        <source>Storytelling</source>
        <translation>Storytelling</translation>
    </message>
    <message>
        <source>Persuasion</source>
        <translation>Überzeugen</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Abschlüsse</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Write with this</source>
        <translation>Damit schreiben</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktiken</translation>
    </message>
    <message>
        <source>Copywriting tactics: pick a framework to write this post</source>
        <translation>Copywriting-Taktiken: Wähle ein Framework für diesen Beitrag</translation>
    </message>
    <message>
        <source>Copywriting tactics</source>
        <translation>Copywriting-Taktiken</translation>
    </message>
    <message>
        <source>Pick a card to structure this post. Each tactic is a proven way to grab attention and keep people reading.</source>
        <translation>Wähle eine Karte, um diesen Beitrag zu strukturieren. Jede Taktik ist ein bewährter Weg, Aufmerksamkeit zu gewinnen und Leute am Lesen zu halten.</translation>
    </message>
    <message>
        <source>Insert outline</source>
        <translation>Gliederung einfügen</translation>
    </message>
    <message>
        <source>Adds the steps as guide lines you replace with your own words</source>
        <translation>Fügt die Schritte als Leitzeilen ein, die du durch deine eigenen Worte ersetzt</translation>
    </message>
    <message>
        <source>Change tactic</source>
        <translation>Taktik wechseln</translation>
    </message>
    <message>
        <source>Remove tactic</source>
        <translation>Taktik entfernen</translation>
    </message>
    <message>
        <source>Your AI coach will also tell you how well your draft follows this tactic.</source>
        <translation>Dein KI-Coach sagt dir auch, wie gut dein Entwurf dieser Taktik folgt.</translation>
    </message>
    <message>
        <source>Write with a tactic</source>
        <translation>Mit einer Taktik schreiben</translation>
    </message>
    <message>
        <source>Pick a copywriting framework and follow its steps while you write.</source>
        <translation>Wähle ein Copywriting-Framework und folge beim Schreiben seinen Schritten.</translation>
    </message>
    <message>
        <source>Browse tactics</source>
        <translation>Taktiken ansehen</translation>
    </message>
    <message>
        <source>Proven frameworks to hook readers, structure your ideas and end strong. Open a card to learn it, then use it from Compose.</source>
        <translation>Bewährte Frameworks, um Leser zu fesseln, deine Ideen zu strukturieren und stark zu enden. Öffne eine Karte, um sie kennenzulernen, und nutze sie dann im Editor.</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Bold Claim</source>
        <translation>Steile These</translation>
    </message>
    <message>
        <source>Open with a statement people can&apos;t ignore.</source>
        <translation>Beginne mit einer Aussage, die niemand ignorieren kann.</translation>
    </message>
    <message>
        <source>When you have a strong opinion or a surprising insight.</source>
        <translation>Wenn du eine starke Meinung oder eine überraschende Erkenntnis hast.</translation>
    </message>
    <message>
        <source>Most productivity advice makes you slower.</source>
        <translation>Die meisten Produktivitätstipps machen dich langsamer.</translation>
    </message>
    <message>
        <source>Curiosity Gap</source>
        <translation>Neugierlücke</translation>
    </message>
    <message>
        <source>Hint at something valuable, reveal it later.</source>
        <translation>Deute etwas Wertvolles an und löse es später auf.</translation>
    </message>
    <message>
        <source>When the payoff is a lesson, a twist or a result.</source>
        <translation>Wenn die Auflösung eine Lektion, eine Wendung oder ein Ergebnis ist.</translation>
    </message>
    <message>
        <source>One question in a job interview changed how I hire forever.</source>
        <translation>Eine einzige Frage in einem Vorstellungsgespräch hat für immer verändert, wie ich einstelle.</translation>
    </message>
    <message>
        <source>Number Hook</source>
        <translation>Zahlen-Hook</translation>
    </message>
    <message>
        <source>A specific number makes people stop scrolling.</source>
        <translation>Eine konkrete Zahl lässt Leute aufhören zu scrollen.</translation>
    </message>
    <message>
        <source>When you have data, a result or a timeframe.</source>
        <translation>Wenn du Daten, ein Ergebnis oder einen Zeitraum hast.</translation>
    </message>
    <message>
        <source>37 rejections. 1 yes. Here&apos;s what changed.</source>
        <translation>37 Absagen. 1 Zusage. Das hat sich geändert.</translation>
    </message>
    <message>
        <source>Contrarian Take</source>
        <translation>Gegen den Strom</translation>
    </message>
    <message>
        <source>Challenge what everyone in your field repeats.</source>
        <translation>Stell infrage, was alle in deiner Branche wiederholen.</translation>
    </message>
    <message>
        <source>When common advice didn&apos;t work for you.</source>
        <translation>Wenn der übliche Rat bei dir nicht funktioniert hat.</translation>
    </message>
    <message>
        <source>Everyone says post every day. I posted twice a week and grew faster.</source>
        <translation>Alle sagen, poste jeden Tag. Ich habe zweimal pro Woche gepostet und bin schneller gewachsen.</translation>
    </message>
    <message>
        <source>AIDA</source>
        <translation>AIDA</translation>
    </message>
    <message>
        <source>Attention, Interest, Desire, Action.</source>
        <translation>Aufmerksamkeit, Interesse, Verlangen, Handlung.</translation>
    </message>
    <message>
        <source>When you want readers to take one specific action.</source>
        <translation>Wenn Leser eine ganz bestimmte Handlung ausführen sollen.</translation>
    </message>
    <message>
        <source>Attention: &quot;I almost quit in March.&quot; → Action: &quot;Comment &apos;guide&apos; and I&apos;ll send it.&quot;</source>
        <translation>Aufmerksamkeit: „Im März hätte ich fast hingeschmissen.“ → Handlung: „Kommentiere ‚Guide‘, und ich schicke ihn dir.“</translation>
    </message>
    <message>
        <source>Problem, Agitate, Solve</source>
        <translation>Problem, Zuspitzung, Lösung</translation>
    </message>
    <message>
        <source>Name the pain, make it felt, then offer relief.</source>
        <translation>Benenne den Schmerz, mach ihn spürbar und biete dann Erleichterung.</translation>
    </message>
    <message>
        <source>When your reader has a clear problem you can help with.</source>
        <translation>Wenn deine Leser ein klares Problem haben, bei dem du helfen kannst.</translation>
    </message>
    <message>
        <source>Meetings eat your week. Deep work disappears. Here&apos;s the 1 rule that gave me my mornings back.</source>
        <translation>Meetings fressen deine Woche. Konzentriertes Arbeiten verschwindet. Hier ist die 1 Regel, die mir meine Vormittage zurückgegeben hat.</translation>
    </message>
    <message>
        <source>Before, After, Bridge</source>
        <translation>Vorher, Nachher, Brücke</translation>
    </message>
    <message>
        <source>Show the change and how to cross over.</source>
        <translation>Zeig die Veränderung und wie man dorthin kommt.</translation>
    </message>
    <message>
        <source>When you or a client went through a transformation.</source>
        <translation>Wenn du oder ein Kunde eine Verwandlung durchgemacht habt.</translation>
    </message>
    <message>
        <source>Before: 2 hours writing each post. After: 20 minutes. The bridge: a daily 50-word habit.</source>
        <translation>Vorher: 2 Stunden pro Beitrag. Nachher: 20 Minuten. Die Brücke: eine tägliche 50-Wörter-Gewohnheit.</translation>
    </message>
    <message>
        <source>Listicle</source>
        <translation>Listicle</translation>
    </message>
    <message>
        <source>Lessons, tips or mistakes in a scannable list.</source>
        <translation>Lektionen, Tipps oder Fehler in einer überfliegbaren Liste.</translation>
    </message>
    <message>
        <source>When you have several small insights on one topic.</source>
        <translation>Wenn du mehrere kleine Erkenntnisse zu einem Thema hast.</translation>
    </message>
    <message>
        <source>5 things I wish I knew in my first year as a manager:</source>
        <translation>5 Dinge, die ich gern in meinem ersten Jahr als Führungskraft gewusst hätte:</translation>
    </message>
    <message>
        <source>Feature, Advantage, Benefit</source>
        <translation>Merkmal, Vorteil, Nutzen</translation>
    </message>
    <message>
        <source>Turn what something is into why it matters.</source>
        <translation>Mach aus dem, was etwas ist, warum es wichtig ist.</translation>
    </message>
    <message>
        <source>When you share a product, project or launch.</source>
        <translation>Wenn du ein Produkt, ein Projekt oder einen Launch vorstellst.</translation>
    </message>
    <message>
        <source>It reminds you to post → you never forget → you finally build the habit.</source>
        <translation>Es erinnert dich ans Posten → du vergisst es nie → du baust endlich die Gewohnheit auf.</translation>
    </message>
    <message>
        <source>Mini Hero&apos;s Journey</source>
        <translation>Mini-Heldenreise</translation>
    </message>
    <message>
        <source>Struggle, turning point, lesson.</source>
        <translation>Kampf, Wendepunkt, Lektion.</translation>
    </message>
    <message>
        <source>When you overcame something your readers face too.</source>
        <translation>Wenn du etwas überwunden hast, vor dem auch deine Leser stehen.</translation>
    </message>
    <message>
        <source>I was the quiet one in every meeting. Then a manager asked me one question…</source>
        <translation>Ich war in jedem Meeting der Ruhigste. Dann stellte mir eine Chefin eine einzige Frage…</translation>
    </message>
    <message>
        <source>Star, Story, Solution</source>
        <translation>Hauptfigur, Geschichte, Lösung</translation>
    </message>
    <message>
        <source>Introduce someone, tell their story, share what worked.</source>
        <translation>Stell jemanden vor, erzähl die Geschichte und teile, was funktioniert hat.</translation>
    </message>
    <message>
        <source>When a client, colleague or friend has a story worth telling.</source>
        <translation>Wenn ein Kunde, eine Kollegin oder ein Freund eine erzählenswerte Geschichte hat.</translation>
    </message>
    <message>
        <source>Lena had 3 interviews and 0 offers. Then she changed one thing in her CV.</source>
        <translation>Lena hatte 3 Vorstellungsgespräche und 0 Angebote. Dann änderte sie eine Sache in ihrem Lebenslauf.</translation>
    </message>
    <message>
        <source>Zoom-in Moment</source>
        <translation>Zoom-Moment</translation>
    </message>
    <message>
        <source>Drop the reader into one vivid scene.</source>
        <translation>Versetz die Leser mitten in eine lebendige Szene.</translation>
    </message>
    <message>
        <source>When a single moment says more than a summary.</source>
        <translation>Wenn ein einziger Moment mehr sagt als eine Zusammenfassung.</translation>
    </message>
    <message>
        <source>3:47 a.m. The server was down and my phone wouldn&apos;t stop buzzing.</source>
        <translation>3:47 Uhr nachts. Der Server war down und mein Handy hörte nicht auf zu vibrieren.</translation>
    </message>
    <message>
        <source>Mistake to Lesson</source>
        <translation>Vom Fehler zur Lektion</translation>
    </message>
    <message>
        <source>Own a mistake and share what it taught you.</source>
        <translation>Steh zu einem Fehler und teile, was er dich gelehrt hat.</translation>
    </message>
    <message>
        <source>When you got something wrong and learned from it.</source>
        <translation>Wenn du etwas falsch gemacht und daraus gelernt hast.</translation>
    </message>
    <message>
        <source>I hired fast to grow fast. It cost us 6 months.</source>
        <translation>Ich habe schnell eingestellt, um schnell zu wachsen. Das hat uns 6 Monate gekostet.</translation>
    </message>
    <message>
        <source>Show, Don&apos;t Tell</source>
        <translation>Zeigen statt erzählen</translation>
    </message>
    <message>
        <source>Replace adjectives with specifics.</source>
        <translation>Ersetze Adjektive durch Konkretes.</translation>
    </message>
    <message>
        <source>When your draft says &apos;amazing&apos;, &apos;huge&apos; or &apos;hard work&apos;.</source>
        <translation>Wenn dein Entwurf „großartig“, „riesig“ oder „harte Arbeit“ sagt.</translation>
    </message>
    <message>
        <source>Not &quot;I worked hard&quot; but &quot;I wrote 200 cold emails in two weeks.&quot;</source>
        <translation>Nicht „Ich habe hart gearbeitet“, sondern „Ich habe in zwei Wochen 200 Kaltakquise-Mails geschrieben.“</translation>
    </message>
    <message>
        <source>Objection Flip</source>
        <translation>Einwand umdrehen</translation>
    </message>
    <message>
        <source>Answer the doubt before readers raise it.</source>
        <translation>Beantworte den Zweifel, bevor Leser ihn äußern.</translation>
    </message>
    <message>
        <source>When readers might think &apos;that won&apos;t work for me&apos;.</source>
        <translation>Wenn Leser denken könnten: „Das funktioniert bei mir nicht.“</translation>
    </message>
    <message>
        <source>&quot;I don&apos;t have time to post.&quot; Fair. That&apos;s why I write in 10-minute sprints.</source>
        <translation>„Ich habe keine Zeit zum Posten.“ Verständlich. Genau deshalb schreibe ich in 10-Minuten-Sprints.</translation>
    </message>
    <message>
        <source>Question Close</source>
        <translation>Frage zum Schluss</translation>
    </message>
    <message>
        <source>End with a question people want to answer.</source>
        <translation>Ende mit einer Frage, die Leute beantworten wollen.</translation>
    </message>
    <message>
        <source>When you want comments and conversation.</source>
        <translation>Wenn du Kommentare und Gespräche willst.</translation>
    </message>
    <message>
        <source>What&apos;s one habit that changed your work this year?</source>
        <translation>Welche Gewohnheit hat deine Arbeit dieses Jahr verändert?</translation>
    </message>
    <message>
        <source>Takeaway Close</source>
        <translation>Merksatz zum Schluss</translation>
    </message>
    <message>
        <source>Leave one memorable line.</source>
        <translation>Hinterlass einen Satz, der hängen bleibt.</translation>
    </message>
    <message>
        <source>When your post teaches a lesson.</source>
        <translation>Wenn dein Beitrag eine Lektion vermittelt.</translation>
    </message>
    <message>
        <source>Consistency beats intensity.</source>
        <translation>Beständigkeit schlägt Intensität.</translation>
    </message>
    <message>
        <source>Soft CTA</source>
        <translation>Sanfter CTA</translation>
    </message>
    <message>
        <source>Invite a next step without selling.</source>
        <translation>Lade zu einem nächsten Schritt ein, ohne zu verkaufen.</translation>
    </message>
    <message>
        <source>When you want people to follow, subscribe or try something.</source>
        <translation>Wenn Leute dir folgen, etwas abonnieren oder etwas ausprobieren sollen.</translation>
    </message>
    <message>
        <source>I share one writing tip every Tuesday. Follow if that helps.</source>
        <translation>Ich teile jeden Dienstag einen Schreibtipp. Folge mir, wenn dir das hilft.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>These</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Tease</source>
        <translation>Anteasern</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Aufbauen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Takeaway</source>
        <translation>Erkenntnis</translation>
    </message>
    <message>
        <source>Common belief</source>
        <translation>Gängige Meinung</translation>
    </message>
    <message>
        <source>Your view</source>
        <translation>Deine Sicht</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Nachweis</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Differenzierung</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interesse</translation>
    </message>
    <message>
        <source>Desire</source>
        <translation>Verlangen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handlung</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Agitate</source>
        <translation>Zuspitzen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Promise</source>
        <translation>Versprechen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Wrap-up</source>
        <translation>Fazit</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Advantage</source>
        <translation>Vorteil</translation>
    </message>
    <message>
        <source>Benefit</source>
        <translation>Nutzen</translation>
    </message>
    <message>
        <source>Struggle</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation>Wendepunkt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Hauptfigur</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Specify</source>
        <translation>Konkretisieren</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Ausmalen</translation>
    </message>
    <message>
        <source>Objection</source>
        <translation>Einwand</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Anerkennen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Recap</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Distill</source>
        <translation>Verdichten</translation>
    </message>
    <message>
        <source>Isolate</source>
        <translation>Freistellen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Mehrwert</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>What do you believe that most people don&apos;t say out loud?</source>
        <translation>Was glaubst du, das die meisten nicht laut aussprechen?</translation>
    </message>
    <message>
        <source>What experience gives you the right to say it?</source>
        <translation>Welche Erfahrung gibt dir das Recht, es zu sagen?</translation>
    </message>
    <message>
        <source>What example or result backs it up?</source>
        <translation>Welches Beispiel oder Ergebnis stützt es?</translation>
    </message>
    <message>
        <source>Ask readers whether they agree.</source>
        <translation>Frag deine Leser, ob sie zustimmen.</translation>
    </message>
    <message>
        <source>What surprising outcome can you hint at without revealing it?</source>
        <translation>Welches überraschende Ergebnis kannst du andeuten, ohne es zu verraten?</translation>
    </message>
    <message>
        <source>What happened along the way?</source>
        <translation>Was ist unterwegs passiert?</translation>
    </message>
    <message>
        <source>What&apos;s the answer or the twist?</source>
        <translation>Was ist die Antwort oder die Wendung?</translation>
    </message>
    <message>
        <source>What should the reader take from it?</source>
        <translation>Was sollen Leser daraus mitnehmen?</translation>
    </message>
    <message>
        <source>What specific number sums up your story?</source>
        <translation>Welche konkrete Zahl fasst deine Geschichte zusammen?</translation>
    </message>
    <message>
        <source>What does that number mean, and why does it matter?</source>
        <translation>Was bedeutet diese Zahl, und warum ist sie wichtig?</translation>
    </message>
    <message>
        <source>How did you get there?</source>
        <translation>Wie bist du dorthin gekommen?</translation>
    </message>
    <message>
        <source>What can the reader apply?</source>
        <translation>Was können Leser selbst anwenden?</translation>
    </message>
    <message>
        <source>What does everyone in your industry say?</source>
        <translation>Was sagen alle in deiner Branche?</translation>
    </message>
    <message>
        <source>Where do you disagree, and why?</source>
        <translation>Wo bist du anderer Meinung, und warum?</translation>
    </message>
    <message>
        <source>What happened when you did the opposite?</source>
        <translation>Was ist passiert, als du das Gegenteil gemacht hast?</translation>
    </message>
    <message>
        <source>When is the common advice still right?</source>
        <translation>Wann stimmt der übliche Rat trotzdem?</translation>
    </message>
    <message>
        <source>What line will stop the scroll?</source>
        <translation>Welche Zeile stoppt das Scrollen?</translation>
    </message>
    <message>
        <source>What detail makes them want to know more?</source>
        <translation>Welches Detail macht Lust auf mehr?</translation>
    </message>
    <message>
        <source>What will their life look like with this?</source>
        <translation>Wie sieht ihr Leben damit aus?</translation>
    </message>
    <message>
        <source>What exactly should they do next?</source>
        <translation>Was genau sollen sie als Nächstes tun?</translation>
    </message>
    <message>
        <source>What frustrates your reader?</source>
        <translation>Was frustriert deine Leser?</translation>
    </message>
    <message>
        <source>What does it cost them if nothing changes?</source>
        <translation>Was kostet es sie, wenn sich nichts ändert?</translation>
    </message>
    <message>
        <source>What worked for you or your clients?</source>
        <translation>Was hat bei dir oder deinen Kunden funktioniert?</translation>
    </message>
    <message>
        <source>What was life like before?</source>
        <translation>Wie war es vorher?</translation>
    </message>
    <message>
        <source>What is it like now?</source>
        <translation>Wie ist es jetzt?</translation>
    </message>
    <message>
        <source>What got you from one to the other?</source>
        <translation>Was hat dich von einem zum anderen gebracht?</translation>
    </message>
    <message>
        <source>How many points, and what will the reader gain?</source>
        <translation>Wie viele Punkte, und was haben Leser davon?</translation>
    </message>
    <message>
        <source>One short line per point, most valuable first.</source>
        <translation>Eine kurze Zeile pro Punkt, der wertvollste zuerst.</translation>
    </message>
    <message>
        <source>Which point matters most to you, and why?</source>
        <translation>Welcher Punkt ist dir am wichtigsten, und warum?</translation>
    </message>
    <message>
        <source>What is it, or what does it do?</source>
        <translation>Was ist es, oder was macht es?</translation>
    </message>
    <message>
        <source>What does that make better or easier?</source>
        <translation>Was wird dadurch besser oder einfacher?</translation>
    </message>
    <message>
        <source>How does the reader&apos;s day or work change?</source>
        <translation>Wie verändert sich der Tag oder die Arbeit deiner Leser?</translation>
    </message>
    <message>
        <source>Where were you stuck?</source>
        <translation>Wo kamst du nicht weiter?</translation>
    </message>
    <message>
        <source>What moment or decision changed things?</source>
        <translation>Welcher Moment oder welche Entscheidung hat alles verändert?</translation>
    </message>
    <message>
        <source>What happened after?</source>
        <translation>Was ist danach passiert?</translation>
    </message>
    <message>
        <source>What would you tell someone in your old shoes?</source>
        <translation>Was würdest du jemandem sagen, der heute da steht, wo du damals warst?</translation>
    </message>
    <message>
        <source>Who is the person, and what did they want?</source>
        <translation>Wer ist die Person, und was wollte sie?</translation>
    </message>
    <message>
        <source>What got in their way?</source>
        <translation>Was stand ihr im Weg?</translation>
    </message>
    <message>
        <source>What finally worked for them?</source>
        <translation>Was hat am Ende für sie funktioniert?</translation>
    </message>
    <message>
        <source>Where were you, and what did you see or hear?</source>
        <translation>Wo warst du, und was hast du gesehen oder gehört?</translation>
    </message>
    <message>
        <source>What was at stake in that moment?</source>
        <translation>Was stand in diesem Moment auf dem Spiel?</translation>
    </message>
    <message>
        <source>Why does that moment still matter to you?</source>
        <translation>Warum ist dir dieser Moment noch heute wichtig?</translation>
    </message>
    <message>
        <source>What did you get wrong?</source>
        <translation>Was hast du falsch gemacht?</translation>
    </message>
    <message>
        <source>What did it cost you?</source>
        <translation>Was hat es dich gekostet?</translation>
    </message>
    <message>
        <source>What do you do differently now?</source>
        <translation>Was machst du heute anders?</translation>
    </message>
    <message>
        <source>Which vague words are you using?</source>
        <translation>Welche vagen Wörter benutzt du?</translation>
    </message>
    <message>
        <source>What numbers, names or details prove them?</source>
        <translation>Welche Zahlen, Namen oder Details belegen sie?</translation>
    </message>
    <message>
        <source>What would a camera have recorded?</source>
        <translation>Was hätte eine Kamera aufgenommen?</translation>
    </message>
    <message>
        <source>What doubt will your reader have?</source>
        <translation>Welchen Zweifel werden deine Leser haben?</translation>
    </message>
    <message>
        <source>Why is that doubt fair?</source>
        <translation>Warum ist dieser Zweifel berechtigt?</translation>
    </message>
    <message>
        <source>What shows it can still work?</source>
        <translation>Was zeigt, dass es trotzdem funktionieren kann?</translation>
    </message>
    <message>
        <source>What&apos;s the core idea in one line?</source>
        <translation>Was ist die Kernidee in einer Zeile?</translation>
    </message>
    <message>
        <source>What specific, easy-to-answer question fits it?</source>
        <translation>Welche konkrete, leicht zu beantwortende Frage passt dazu?</translation>
    </message>
    <message>
        <source>If readers remember one sentence, what is it?</source>
        <translation>Wenn Leser sich nur einen Satz merken, welcher ist es?</translation>
    </message>
    <message>
        <source>Put it alone on the last line.</source>
        <translation>Setz ihn allein in die letzte Zeile.</translation>
    </message>
    <message>
        <source>What did the reader just get from your post?</source>
        <translation>Was haben Leser gerade aus deinem Beitrag mitgenommen?</translation>
    </message>
    <message>
        <source>What small, optional step can they take?</source>
        <translation>Welchen kleinen, freiwilligen Schritt können sie gehen?</translation>
    </message>
    <message>
        <source>What&apos;s in it for them?</source>
        <translation>Was haben sie davon?</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>A mistake you made early in your career and what it taught you.</source>
        <translation>Ein Fehler, den du am Anfang deiner Karriere gemacht hast, und was er dich gelehrt hat.</translation>
    </message>
    <message>
        <source>The best piece of advice you ever got at work, and who gave it to you.</source>
        <translation>Der beste Rat, den du je im Job bekommen hast, und wer ihn dir gegeben hat.</translation>
    </message>
    <message>
        <source>Something you believe about your industry that most people don&apos;t.</source>
        <translation>Etwas, das du über deine Branche glaubst und die meisten nicht.</translation>
    </message>
    <message>
        <source>A tool or habit that saves you at least an hour a week.</source>
        <translation>Ein Tool oder eine Gewohnheit, die dir mindestens eine Stunde pro Woche spart.</translation>
    </message>
    <message>
        <source>What you&apos;d tell yourself on the first day of your current job.</source>
        <translation>Was du dir an deinem ersten Tag im aktuellen Job sagen würdest.</translation>
    </message>
    <message>
        <source>A small win from this week that nobody noticed.</source>
        <translation>Ein kleiner Erfolg aus dieser Woche, den niemand bemerkt hat.</translation>
    </message>
    <message>
        <source>The question you get asked the most, answered properly.</source>
        <translation>Die Frage, die dir am häufigsten gestellt wird, endlich richtig beantwortet.</translation>
    </message>
    <message>
        <source>A project that failed, and what you&apos;d do differently.</source>
        <translation>Ein Projekt, das gescheitert ist, und was du heute anders machen würdest.</translation>
    </message>
    <message>
        <source>Three things you learned this month.</source>
        <translation>Drei Dinge, die du diesen Monat gelernt hast.</translation>
    </message>
    <message>
        <source>A behind-the-scenes look at how you actually work.</source>
        <translation>Ein Blick hinter die Kulissen: wie du wirklich arbeitest.</translation>
    </message>
    <message>
        <source>Someone who helped you grow. Thank them publicly.</source>
        <translation>Jemand, der dir geholfen hat zu wachsen. Bedank dich öffentlich.</translation>
    </message>
    <message>
        <source>A myth in your field you want to bust.</source>
        <translation>Ein Mythos in deinem Fachgebiet, den du widerlegen willst.</translation>
    </message>
    <message>
        <source>The hardest decision you made this year.</source>
        <translation>Die schwierigste Entscheidung, die du dieses Jahr getroffen hast.</translation>
    </message>
    <message>
        <source>What you&apos;re building right now, and why.</source>
        <translation>Was du gerade aufbaust, und warum.</translation>
    </message>
    <message>
        <source>A book, podcast or video that changed how you think.</source>
        <translation>Ein Buch, ein Podcast oder ein Video, das deine Denkweise verändert hat.</translation>
    </message>
    <message>
        <source>Your morning routine, honestly.</source>
        <translation>Deine Morgenroutine, ganz ehrlich.</translation>
    </message>
    <message>
        <source>A moment you almost quit, and why you didn&apos;t.</source>
        <translation>Ein Moment, in dem du fast aufgegeben hättest, und warum du es nicht getan hast.</translation>
    </message>
    <message>
        <source>What a great manager did for you that you still remember.</source>
        <translation>Was eine großartige Führungskraft für dich getan hat, an das du dich bis heute erinnerst.</translation>
    </message>
    <message>
        <source>A trend everyone is excited about that you&apos;re skeptical of.</source>
        <translation>Ein Trend, von dem alle begeistert sind und bei dem du skeptisch bist.</translation>
    </message>
    <message>
        <source>Your process for something you&apos;re good at, step by step.</source>
        <translation>Dein Vorgehen bei etwas, das du gut kannst, Schritt für Schritt.</translation>
    </message>
    <message>
        <source>A number from your work that surprised you.</source>
        <translation>Eine Zahl aus deiner Arbeit, die dich überrascht hat.</translation>
    </message>
    <message>
        <source>The difference between how your job looks and what it really is.</source>
        <translation>Der Unterschied zwischen dem, wie dein Job aussieht, und dem, was er wirklich ist.</translation>
    </message>
    <message>
        <source>A lesson from outside work (sport, family, travel) that applies at work.</source>
        <translation>Eine Lektion von außerhalb der Arbeit (Sport, Familie, Reisen), die auch im Job gilt.</translation>
    </message>
    <message>
        <source>What you&apos;d do with an extra hour every day.</source>
        <translation>Was du mit einer zusätzlichen Stunde pro Tag anfangen würdest.</translation>
    </message>
    <message>
        <source>A conversation that changed your mind.</source>
        <translation>Ein Gespräch, das deine Meinung geändert hat.</translation>
    </message>
    <message>
        <source>How you handle rejection.</source>
        <translation>Wie du mit Absagen umgehst.</translation>
    </message>
    <message>
        <source>Before and after: something you improved.</source>
        <translation>Vorher und nachher: etwas, das du verbessert hast.</translation>
    </message>
    <message>
        <source>A beginner&apos;s question that is actually brilliant.</source>
        <translation>Eine Anfängerfrage, die eigentlich brillant ist.</translation>
    </message>
    <message>
        <source>What you wish more people asked you about.</source>
        <translation>Wonach dich mehr Leute fragen sollten.</translation>
    </message>
    <message>
        <source>Your unpopular opinion about meetings, email or remote work.</source>
        <translation>Deine unpopuläre Meinung zu Meetings, E-Mails oder Remote-Arbeit.</translation>
    </message>
    <message>
        <source>A skill you&apos;re learning right now, and how it&apos;s going.</source>
        <translation>Eine Fähigkeit, die du gerade lernst, und wie es läuft.</translation>
    </message>
    <message>
        <source>The best customer or client story you can share.</source>
        <translation>Die beste Kundengeschichte, die du erzählen darfst.</translation>
    </message>
    <message>
        <source>One thing you stopped doing that made you better.</source>
        <translation>Eine Sache, mit der du aufgehört hast und die dich besser gemacht hat.</translation>
    </message>
    <message>
        <source>What success looks like for you this year.</source>
        <translation>Wie Erfolg für dich dieses Jahr aussieht.</translation>
    </message>
    <message>
        <source>A tiny change that had an outsized impact.</source>
        <translation>Eine winzige Änderung mit riesiger Wirkung.</translation>
    </message>
    <message>
        <source>The career path you almost took instead.</source>
        <translation>Der Karriereweg, den du fast stattdessen eingeschlagen hättest.</translation>
    </message>
    <message>
        <source>What you look for when you hire (or would hire).</source>
        <translation>Worauf du bei Einstellungen achtest (oder achten würdest).</translation>
    </message>
    <message>
        <source>A framework you use to make decisions.</source>
        <translation>Ein Framework, mit dem du Entscheidungen triffst.</translation>
    </message>
    <message>
        <source>Something you got wrong in public, and how you fixed it.</source>
        <translation>Etwas, das du öffentlich falsch gemacht hast, und wie du es korrigiert hast.</translation>
    </message>
    <message>
        <source>A prediction for your industry in five years.</source>
        <translation>Eine Prognose für deine Branche in fünf Jahren.</translation>
    </message>
    <message>
        <source>The most underrated skill in your job.</source>
        <translation>Die am meisten unterschätzte Fähigkeit in deinem Job.</translation>
    </message>
    <message>
        <source>A day in your work life, hour by hour.</source>
        <translation>Ein Tag in deinem Arbeitsleben, Stunde für Stunde.</translation>
    </message>
    <message>
        <source>What you learned from a younger colleague.</source>
        <translation>Was du von einer jüngeren Kollegin oder einem jüngeren Kollegen gelernt hast.</translation>
    </message>
    <message>
        <source>Your favorite question to ask in an interview.</source>
        <translation>Deine Lieblingsfrage im Vorstellungsgespräch.</translation>
    </message>
    <message>
        <source>How you avoid burnout (or what burnout taught you).</source>
        <translation>Wie du Burnout vermeidest (oder was dich ein Burnout gelehrt hat).</translation>
    </message>
    <message>
        <source>A resource you&apos;d give every newcomer to your field.</source>
        <translation>Eine Ressource, die du allen Neulingen in deinem Bereich geben würdest.</translation>
    </message>
    <message>
        <source>The story behind your current role.</source>
        <translation>Die Geschichte hinter deiner aktuellen Rolle.</translation>
    </message>
    <message>
        <source>Something you&apos;re proud of that isn&apos;t on your résumé.</source>
        <translation>Etwas, auf das du stolz bist und das nicht in deinem Lebenslauf steht.</translation>
    </message>
    <message>
        <source>A goal you set publicly. Hold yourself accountable.</source>
        <translation>Ein Ziel, das du dir öffentlich setzt. Nimm dich selbst in die Pflicht.</translation>
    </message>
    <message>
        <source>The simplest explanation of what you do.</source>
        <translation>Die einfachste Erklärung dafür, was du machst.</translation>
    </message>
    <message>
        <source>A recent &apos;aha&apos; moment.</source>
        <translation>Ein Aha-Moment aus letzter Zeit.</translation>
    </message>
    <message>
        <source>What you&apos;d change about your industry tomorrow if you could.</source>
        <translation>Was du morgen an deiner Branche ändern würdest, wenn du könntest.</translation>
    </message>
    <message>
        <source>A thank-you post to your team.</source>
        <translation>Ein Dankeschön-Beitrag an dein Team.</translation>
    </message>
    <message>
        <source>Three mistakes people make when starting what you do.</source>
        <translation>Drei Fehler, die Leute machen, wenn sie mit dem anfangen, was du machst.</translation>
    </message>
    <message>
        <source>Your take on a headline in your industry this week.</source>
        <translation>Deine Sicht auf eine Schlagzeile aus deiner Branche in dieser Woche.</translation>
    </message>
    <message>
        <source>A tool you tried and dropped, and why.</source>
        <translation>Ein Tool, das du ausprobiert und wieder aufgegeben hast, und warum.</translation>
    </message>
    <message>
        <source>How you prepare for a big presentation or meeting.</source>
        <translation>Wie du dich auf eine große Präsentation oder ein wichtiges Meeting vorbereitest.</translation>
    </message>
    <message>
        <source>Your favorite feedback you ever received.</source>
        <translation>Das schönste Feedback, das du je bekommen hast.</translation>
    </message>
    <message>
        <source>Something you&apos;re curious about right now.</source>
        <translation>Etwas, worauf du gerade neugierig bist.</translation>
    </message>
    <message>
        <source>A milestone: what got you here?</source>
        <translation>Ein Meilenstein: Was hat dich hierhergebracht?</translation>
    </message>
</context>
</TS>
